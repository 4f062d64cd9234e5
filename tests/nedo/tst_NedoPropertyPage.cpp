// The designer's page of the Nedo control: loading order, the list's presets, the apply
// order through the setters, and how errors are shown.

#include "NedoTestForm.h"
#include "controls/nedo/Nedo.h"
#include "controls/nedo/NedoPropertyPage.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// Drives the property page against live controls: a test creates a control from a property bag,
// passes it to showFor, changes fields on the page, applies them by button, shortcut or direct
// call, and reads the control back. The form and the page are built anew around every test
// function and data row, so no setting carries over. The page's widgets are reached by object
// name, and messages raised while loading or applying are read from a TestScript that must exist
// beforehand. The order of steps matters, because a choice in the list rewrites the pattern field
// and can empty the date default, so text typed before a choice may be lost.
class tst_NedoPropertyPage : public QObject {
    Q_OBJECT

private:
    // Declared before page so that, even without cleanup, the page is destroyed first. Controls
    // come from the form as raw pointers that the tests never delete.
    std::unique_ptr<NedoTestForm> form;
    std::unique_ptr<NedoPropertyPage> page;

    template <typename T> T* field(const char* name) const
    {
        // findChild searches by both type and object name, so a renamed widget or one of another
        // class gives null. qFatal then ends the run with the name, which spares callers a null
        // check.
        T* w = page->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no field %s", name);
        return w;
    }
    QLineEdit* txt(const char* name) const { return field<QLineEdit>(name); }
    QComboBox* list() const { return field<QComboBox>("lstDataTypes"); }

    Nedo* control(const QString& name, const ui::PropertyBag& bag = {}) { return form->addNedo(name, bag); }

    // A user's choice in the list, through the keyboard.
    void choose(int index)
    {
        list()->setFocus();
        // Setting the index a combo box already has emits no change signal, so another row is
        // selected first: choose(6) goes through row 0, choose(0) through row 1.
        list()->setCurrentIndex(index == 0 ? 1 : 0);
        // Clears the mark left by the detour, so that changed() afterwards speaks for the final
        // choice alone.
        page->setChanged(false);
        list()->setCurrentIndex(index);
    }

private slots:
    void init()
    {
        form = std::make_unique<NedoTestForm>();
        page = std::make_unique<NedoPropertyPage>();
    }
    void cleanup()
    {
        // The page goes first because it was handed pointers to controls made by the form.
        page.reset();
        form.reset();
    }

    void fieldsAndCaptions()
    {
        QCOMPARE(Nedo::propertyPages(),
            QStringList({ "NedoPropertyPage", "StandardColor", "StandardFont", "StandardPicture" }));
        QCOMPARE(field<QLabel>("lblAcceptAsAlfa")->text(), QStringLiteral("List of Accept As Alfa Characters"));
        QCOMPARE(field<QLabel>("lblDateDefault")->text(), QStringLiteral("Date Default"));
        QCOMPARE(field<QLabel>("lblInputMask")->text(), QStringLiteral("Input Mask"));
        QCOMPARE(field<QLabel>("Label1")->text(), QStringLiteral("Data Format"));
        QCOMPARE(field<QCheckBox>("chkAutoTab")->text(), QStringLiteral("AutoTab"));
        QCOMPARE(field<QCheckBox>("chkChangeColorOnGotFocus")->text(), QStringLiteral("Change Color On GotFocus"));
        QCOMPARE(field<QCheckBox>("chkSelTextOnGotFocus")->text(), QStringLiteral("Sel Text On GotFocus"));
        // Thirteen rows numbered 0 to 12 make the row index equal to the data type, which the
        // other tests rely on when they compare currentIndex with dataType.
        QCOMPARE(list()->count(), 13);
        QCOMPARE(list()->itemText(0), QStringLiteral("0 - dfAlfaNumeric"));
        QCOMPARE(list()->itemText(10), QStringLiteral("10 - dfNumberDecimal"));
        QCOMPARE(list()->itemText(12), QStringLiteral("12 - dfWholeNumber"));
        QCOMPARE(txt("txtDataFormat")->geometry().topLeft(), QPoint(200, 25));
    }

    void listPresets_data()
    {
        // QFETCH looks the columns up by these names and types, so both places have to change
        // together.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("dateDefault");
        QTest::newRow("amount") << 10 << "#,###.00"
                                << "";
        QTest::newRow("date keeps the typed default") << 6 << "dd-MM-yyyy"
                                                      << "01-04-2009";
        QTest::newRow("count") << 12 << "#,###"
                               << "";
        QTest::newRow("none empties the pattern") << 8 << ""
                                                  << "01-04-2009";
    }
    void listPresets()
    {
        QFETCH(int, index);
        QFETCH(QString, format);
        QFETCH(QString, dateDefault);
        page->showFor({ control(QStringLiteral("nedo1")) });
        // None of the rows expects "#0", so a match proves that the choice wrote the pattern, even
        // where the result is empty. The date is typed as well, to tell types that empty it (10
        // and 12) from types that keep it (6 and 8).
        txt("txtDataFormat")->setText(QStringLiteral("#0"));
        txt("txtDateDefault")->setText(QStringLiteral("01-04-2009"));
        choose(index);
        QVERIFY(page->changed());
        QCOMPARE(txt("txtDataFormat")->text(), format);
        QCOMPARE(txt("txtDateDefault")->text(), dateDefault);
    }

    void loadShowsTheControlsOwnValues()
    {
        Nedo* nedo = control(QStringLiteral("nedoRate"),
            NedoTestForm::bag({ { "DataType", 10 }, { "DataFormat", "#,###.000" }, { "AutoTab", true },
                { "SelTextOnGotFocus", false }, { "AcceptAsAlfa", "." } }));
        page->showFor({ nedo });
        QCOMPARE(list()->currentIndex(), 10);
        // The preset for type 10 has two decimals and this control has three. Seeing three shows
        // that the control's own pattern ends up in the field although the list was set during
        // loading.
        QCOMPARE(txt("txtDataFormat")->text(), QStringLiteral("#,###.000"));
        QCOMPARE(txt("txtDateDefault")->text(), QString());
        QVERIFY(field<QCheckBox>("chkAutoTab")->isChecked());
        QVERIFY(!field<QCheckBox>("chkSelTextOnGotFocus")->isChecked());
        // The bag does not name this property, so the tick comes from the control's default.
        QVERIFY(field<QCheckBox>("chkChangeColorOnGotFocus")->isChecked());
        // The bag holds "." alone, yet the field shows a trailing space, and the comparison counts
        // it.
        QCOMPARE(txt("txtAcceptAsAlfa")->text(), QStringLiteral(". "));
        QVERIFY(page->changed()); // the list's click during loading marks the page
    }

    void applyRunsTheSettersInOrder()
    {
        Nedo* nedo = control(QStringLiteral("nedo1"));
        page->showFor({ nedo });
        choose(10);
        // Typed after the choice, which would otherwise replace it with the preset "#,###.00".
        txt("txtDataFormat")->setText(QStringLiteral("#,###.0000"));
        QStringList notified;
        // Connected only now, so the list holds what the apply itself causes and nothing from
        // creating or loading the control.
        connect(nedo, &Nedo::propertyChanged, this, [&](const QString& name) { notified << name; });
        QTest::mouseClick(field<QPushButton>("cmdApply"), Qt::LeftButton);
        // DataFormat and DateDefault come twice: first from inside the data type setter, then from
        // the page writing its own fields. Applying the type last would let its presets overwrite
        // what was typed.
        QCOMPARE(notified,
            QStringList({ "DataFormat", "DateDefault", "DataType", // the setter's presets
                "DateDefault", "SelTextOnGotFocus", "DataFormat", "ChangeColorOnGotFocus", "AutoTab",
                "AcceptAsAlfa" }));
        QCOMPARE(nedo->dataType(), 10);
        QCOMPARE(nedo->dataFormat(), QStringLiteral("#,###.0000")); // the field wins over the preset
        QVERIFY(!page->changed());
        QVERIFY(!field<QPushButton>("cmdApply")->isEnabled());
    }

    // The page as its user drives it: a click into the list and Down to the next type (its pattern
    // filled in, the date default emptied), then Alt+A: the control takes them.
    void chosenByKeysAndApplied()
    {
        Nedo* nedo = control(QStringLiteral("nedo1")); // dtProperCase, 11
        page->showFor({ nedo });
        page->show();
        // Keys and focus reach the widgets only in an active window, so the test waits for it.
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        QTest::mouseClick(list(), Qt::LeftButton);
        // The click may open the drop-down. Escape closes it without choosing, so that Down goes
        // to the closed list and moves exactly one row, from 11 to 12.
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), list());
        txt("txtDateDefault")->setText(QStringLiteral("01-04-2009"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(list()->currentText(), QStringLiteral("12 - dfWholeNumber"));
        QCOMPARE(txt("txtDataFormat")->text(), QStringLiteral("#,###"));
        QCOMPARE(txt("txtDateDefault")->text(), QString());
        QVERIFY(field<QPushButton>("cmdApply")->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        // Polls until the button is disabled, the sign that the apply has finished, before the
        // control is read.
        QTRY_VERIFY(!field<QPushButton>("cmdApply")->isEnabled());
        QCOMPARE(nedo->dataType(), int(Nedo::dtWholeNumber));
        QCOMPARE(nedo->dataFormat(), QStringLiteral("#,###"));
        QCOMPARE(nedo->dateDefault(), QString());
    }

    void applyDateType()
    {
        Nedo* nedo = control(QStringLiteral("datVoucher"));
        page->showFor({ nedo });
        choose(6);
        page->ApplyChanges();
        QCOMPARE(nedo->dataType(), int(Nedo::dtDate));
        QCOMPARE(nedo->dataFormat(), QStringLiteral("dd-MM-yyyy"));
        // The length matches the pattern dd-MM-yyyy: 2 + 1 + 2 + 1 + 4 = 10.
        QCOMPARE(nedo->maxLength(), 10);
    }

    void invalidDateDefaultStillAppliesTheRest()
    {
        Nedo* nedo = control(QStringLiteral("datVoucher"), NedoTestForm::bag({ { "DateDefault", "01-04-2009" } }));
        page->showFor({ nedo });
        choose(6);
        // February has no 31st, so the date setter refuses this value. The fields set below are
        // applied after the date, and their arrival on the control shows that the refusal does not
        // stop the sequence.
        txt("txtDateDefault")->setText(QStringLiteral("31-02-2009"));
        field<QCheckBox>("chkSelTextOnGotFocus")->setChecked(false);
        // Slashes set this apart from the preset dd-MM-yyyy that choose(6) has just filled in.
        txt("txtDataFormat")->setText(QStringLiteral("dd/MM/yyyy"));
        field<QCheckBox>("chkChangeColorOnGotFocus")->setChecked(false);
        field<QCheckBox>("chkAutoTab")->setChecked(true);
        txt("txtAcceptAsAlfa")->setText(QStringLiteral("-"));
        ui::TestScript script;
        QTest::mouseClick(field<QPushButton>("cmdOK"), Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList({ "Invalid Date" }));
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        // The refused date leaves the earlier one in place instead of emptying it.
        QCOMPARE(nedo->dateDefault(), QStringLiteral("01-04-2009"));
        QVERIFY(!nedo->selTextOnGotFocus());
        QCOMPARE(nedo->dataFormat(), QStringLiteral("dd/MM/yyyy"));
        QVERIFY(!nedo->changeColorOnGotFocus());
        QVERIFY(nedo->autoTab());
        QCOMPARE(nedo->acceptAsAlfa(), QStringLiteral("-"));
        QCOMPARE(page->result(), int(QDialog::Accepted)); // the setter reports no error
    }

    void onlyTheFirstSelectedControl()
    {
        Nedo* first = control(QStringLiteral("nedo1"));
        Nedo* second = control(QStringLiteral("nedo2"), NedoTestForm::bag({ { "DataType", 12 } }));
        page->showFor({ first, second });
        // The first control has the default type 11 and the second has 12, so the index tells
        // which one was loaded.
        QCOMPARE(list()->currentIndex(), 11);
        choose(9);
        page->ApplyChanges();
        QCOMPARE(first->dataType(), 9);
        QCOMPARE(second->dataType(), 12);
        // The bag gave only the type; the pattern that belongs to 12 came with it and is untouched
        // by the apply.
        QCOMPARE(second->dataFormat(), QStringLiteral("#,###"));
    }

    void nothingSelectedInTheListAppliesMinusOne()
    {
        Nedo* nedo = control(QStringLiteral("nedo1"));
        page->showFor({ nedo });
        // An index of -1 clears the selection, and the page passes it on as the type without a
        // range check.
        list()->setCurrentIndex(-1);
        page->ApplyChanges();
        QCOMPARE(nedo->dataType(), -1);
    }

    void typeOutsideTheListIsReportedOnLoad()
    {
        // 13 is one past the last row. AutoTab is true in the bag so that an unticked box below
        // can only mean that loading never reached it.
        Nedo* nedo = control(QStringLiteral("nedo1"), NedoTestForm::bag({ { "DataType", 13 }, { "AutoTab", true } }));
        ui::TestScript script;
        page->showFor({ nedo });
        QCOMPARE(script.shownTexts(), QStringList({ "Invalid property value" }));
        // Loading stopped at the list: the later fields were not loaded.
        QVERIFY(!field<QCheckBox>("chkAutoTab")->isChecked());
        QCOMPARE(list()->currentIndex(), -1);
    }
};

TEJORA_TEST(tst_NedoPropertyPage)
#include "tst_NedoPropertyPage.moc"
