/*
 * Carries values between the controls of a form and the current row of a recordset. A field and
 * its control share a name, and the first three letters of that name choose the conversion: text,
 * number, date or true/false. RstMani() takes the control values into a new or found row,
 * Display() does the reverse, and FindAndDisplay() moves to a row, then clears and refills the
 * form. Recordset and form must be set before such transfers, and searches and moves change the
 * row that later calls work on. ReportSaveError() turns the exception of a failed save into a
 * message.
 */
#include "core/saveEditProcessor.h"

#include "controls/pikro/Pikro.h"
#include "core/ControlText.h"
#include "core/mdlMessages.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/vb.h"
#include "platform/ui/ControlCaption.h"
#include "platform/ui/MsgBox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

namespace {

const QString kClass = QStringLiteral("(SaveEditProcessor)");

QString prefixOf(const QString& name) { return name.left(3).toUpper(); }

// Sees inherited properties but not dynamic ones, and case counts: a plain QLineEdit has "text",
// not "Text", so it falls through to its own branch in writeText().
bool hasOwnProperty(const QObject* o, const char* name) { return o->metaObject()->indexOfProperty(name) >= 0; }

// The order of the tests matters: a control with a Text property is written through it even when
// it derives from a Qt class tested further down. Returns false for a widget that none of the
// branches knows how to fill.
bool writeText(QWidget* w, const QString& text)
{
    if (auto* list = qobject_cast<Pikro*>(w)) {
        list->showStoredText(text);
        return true;
    }
    if (hasOwnProperty(w, "Text"))
        return w->setProperty("Text", text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        return true;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text, Qt::MatchFixedString));
        return true;
    }
    if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setPlainText(text);
        return true;
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        t->setPlainText(text);
        return true;
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
        return true;
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        const auto found = l->findItems(text, Qt::MatchFixedString);
        l->setCurrentItem(found.isEmpty() ? nullptr : found.first());
        return true;
    }
    return false;
}

// Value of a check box (0 clear, 1 ticked, 2 greyed) or an option button (True/False).
bool readValue(const QWidget* w, QVariant* out)
{
    // Must come before QAbstractButton, which a check box also is; the general branch knows no
    // greyed state.
    if (auto* c = qobject_cast<const QCheckBox*>(w)) {
        *out = static_cast<int>(c->checkState()) == Qt::PartiallyChecked ? 2 : (c->isChecked() ? 1 : 0);
        return true;
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (!b->isCheckable())
            return false;
        *out = b->isChecked();
        return true;
    }
    if (hasOwnProperty(w, "Value")) {
        *out = w->property("Value");
        return true;
    }
    return false;
}

bool writeValue(QWidget* w, const QVariant& value)
{
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        const int v = value.toInt();
        c->setCheckState(v == 2 ? Qt::PartiallyChecked : (v != 0 ? Qt::Checked : Qt::Unchecked));
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (!b->isCheckable())
            return false;
        const bool on = value.toBool();
        // An exclusive option button refuses to go off by itself: none of its set stays ticked.
        QButtonGroup* group = b->group();
        const bool groupExclusive = group && group->exclusive();
        const bool autoExclusive = b->autoExclusive();
        // Exclusion by a group or by autoExclusive can block the unticking, so both are lifted for
        // this one call and then put back as they were. Ticking a button needs none of this.
        if (!on && (groupExclusive || autoExclusive)) {
            if (groupExclusive)
                group->setExclusive(false);
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(autoExclusive);
            if (groupExclusive)
                group->setExclusive(true);
        } else {
            b->setChecked(on);
        }
        return true;
    }
    if (hasOwnProperty(w, "Value"))
        return w->setProperty("Value", value);
    return false;
}

// Example: -1, "1" and "true" are true; 0, "0", "Yes", an empty text and NULL are false.
bool isTrue(const QVariant& v)
{
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString)
        return vb::val(v.toString()) != 0 || v.toString().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
    return v.toDouble() != 0;
}

QString dateText(const QVariant& v, const QString& format)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(format);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(format);
    if (vb::isDate(v))
        return vb::cdate(v).date().toString(format);
    return v.toString();
}

// Numbers go through a double so that cstr() writes them in one form: 1250.50 shows as 1250.5 and
// 3.0 as 3. Other types, such as a number held as text, keep their own text.
QString numberText(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return vb::cstr(v.toDouble());
    default:
        return v.toString();
    }
}

// Apart from group boxes and dialogs, classes are compared by exact name: a composed control that
// merely derives from QWidget or QFrame must not count as a container, or its inner parts would be
// locked one by one.
bool isPlainContainer(const QWidget* w)
{
    if (qobject_cast<const QGroupBox*>(w))
        return true;
    const QByteArray cls = w->metaObject()->className();
    return cls == "QWidget" || cls == "QFrame" || cls == "QScrollArea" || cls == "QStackedWidget" || cls == "QTabWidget"
        || cls == "QSplitter" || cls == "QDialog" || w->inherits("QDialog") || cls == "QMainWindow";
}

// 0 locks, any other value unlocks. Text boxes become read-only rather than disabled, so their
// text can still be selected and copied. Unlocking makes a text box writable without regard to how
// it was before it was locked.
void lockControl(QWidget* w, int action)
{
    const bool lock = action == 0;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setReadOnly(lock);
        return;
    }
    if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setReadOnly(lock);
        return;
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        t->setReadOnly(lock);
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        // A combo box has no read-only state of its own; an editable one locks its editor.
        if (c->lineEdit())
            c->lineEdit()->setReadOnly(lock);
        else
            c->setEnabled(!lock);
        return;
    }
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QLabel*>(w))
        return;
    if (isPlainContainer(w)) {
        // Frames are left alone; their controls are visited.
        for (QObject* child : w->children())
            if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isWindow())
                lockControl(cw, action);
        return;
    }
    if (hasOwnProperty(w, "Enabled"))
        w->setProperty("Enabled", !lock);
    else
        w->setEnabled(!lock);
}

} // namespace

// Returns null for a field without a control, and callers must allow for it. A miss is not
// remembered, so a control added later is found. An exact name wins over one that differs in case;
// among several of the latter the first found is used.
QWidget* saveEditProcessor::controlFor(const QString& fieldName) const
{
    if (!m_form)
        return nullptr;
    // Kept while it lives, is still the form's and still has that name.
    if (const auto kept = m_controls.constFind(fieldName); kept != m_controls.cend()) {
        QWidget* w = kept.value();
        if (w && m_form->isAncestorOf(w) && w->objectName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return w;
    }
    QWidget* found = m_form->findChild<QWidget*>(fieldName);
    if (!found) {
        // Field names, like the controls', are matched without regard to case.
        const auto all = m_form->findChildren<QWidget*>();
        for (QWidget* w : all)
            if (!w->objectName().isEmpty() && w->objectName().compare(fieldName, Qt::CaseInsensitive) == 0) {
                found = w;
                break;
            }
    }
    if (found)
        m_controls.insert(fieldName, found);
    return found;
}

void saveEditProcessor::requiredPropertiesNotSet(const QString& operation) const
{
    const QString source = QStringLiteral("Source : ") + operation + kClass;
    if (!m_recordset)
        throw vb::Error(vb::objectError(1), source, QStringLiteral("Property Recordset is not set\r") + source);
    if (!m_form)
        throw vb::Error(vb::objectError(2), source, QStringLiteral("Property FormName is not set\r") + source);
}

// Moves the recordset: after true it stands on the matching row, and after a failed search the row
// that was current before is lost as well. The prefix comes from the recordset's own field name
// when the field exists, else from the name given. OPT and CHK fields cannot serve as keys and
// throw.
bool saveEditProcessor::findKeyValue(const QVariant& keyValue, const QString& keyFieldName)
{
    db::Recordset& rs = *m_recordset;
    if (rs.bof() && rs.eof())
        return false;
    rs.moveFirst();
    const int index = rs.fieldIndex(keyFieldName);
    const QString name = index >= 0 ? rs.fieldName(index) : keyFieldName;
    const QString prefix = prefixOf(name);
    // The typed search: an apostrophe in a text key or the order of day and month in a
    // date key cannot change what is searched.
    if (prefix == QLatin1String("STR") || prefix == QLatin1String("TXT")) {
        rs.findFirst(name, QStringLiteral("="), keyValue.toString());
    } else if (prefix == QLatin1String("NUM") || prefix == QLatin1String("ATO")) {
        const double n = keyValue.typeId() == QMetaType::QString ? vb::val(keyValue.toString()) : keyValue.toDouble();
        rs.findFirst(name, QStringLiteral("="), n);
    } else if (prefix == QLatin1String("DAT")) {
        // Only the day is searched; a time in the key is dropped. A key that is no date finds
        // nothing, and the recordset then stands on its first row.
        QDate d = keyValue.typeId() == QMetaType::QDate ? keyValue.toDate() : QDate();
        if (!d.isValid() && vb::isDate(keyValue))
            d = vb::cdate(keyValue).date();
        if (!d.isValid())
            return false;
        rs.findFirst(name, QStringLiteral("="), d);
    } else {
        throw vb::Error(vb::objectError(6), {},
            QStringLiteral("FindKeyValue(SaveEditProcessor): Unknown prefix in '") + name + QLatin1Char('.'));
    }
    return !rs.eof();
}

// AddEditDelete 0 adds a row, 1 edits and 2 deletes the row found by the key; any other value
// writes into the row that is already current. When the key is not found, 1 and 2 return without a
// change and without an error, so the caller is not told. Values are collected field by field, a
// refused one skips only its own field, and update() at the end saves the row.
void saveEditProcessor::RstMani(int AddEditDelete, const QVariant& KeyValue, const QString& KeyFieldName)
{
    requiredPropertiesNotSet(QStringLiteral("RstMani"));
    const QString source = QStringLiteral("RstMani ") + kClass;
    if (AddEditDelete == 1 || AddEditDelete == 2) {
        if (!KeyValue.isValid() || KeyValue.isNull())
            throw vb::Error(vb::objectError(3), source, QStringLiteral("KeyValue not supplied"));
        if (KeyFieldName.isEmpty())
            throw vb::Error(vb::objectError(4), source, QStringLiteral("KeyFieldName not supplied"));
    }
    db::Recordset& rs = *m_recordset;
    switch (AddEditDelete) {
    case 0:
        rs.addNew();
        break;
    case 1:
        if (!findKeyValue(KeyValue, KeyFieldName))
            return;
        break;
    case 2:
        if (findKeyValue(KeyValue, KeyFieldName))
            rs.deleteCurrent();
        return;
    default:
        break;
    }

    const int count = rs.fieldCount();
    for (int i = 0; i < count; ++i) {
        const QString name = rs.fieldName(i);
        const QString prefix = prefixOf(name);
        QWidget* w = controlFor(name);
        try {
            if (prefix == QLatin1String("STR") || prefix == QLatin1String("TXT")) {
                QString text;
                if (w && readControlText(w, &text)) {
                    // Blank text is stored as NULL: "  Cash " becomes "Cash", and three spaces
                    // become NULL.
                    text = text.trimmed();
                    rs.setValue(i, text.isEmpty() ? QVariant() : QVariant(text));
                } else if (AddEditDelete != 1) {
                    // Without a readable control a new row gets NULL here, while an edited row
                    // keeps what is stored.
                    rs.setValue(i, QVariant());
                }
            } else if (prefix == QLatin1String("DAT")) {
                QString text;
                if (w && readControlText(w, &text)) {
                    if (text.isEmpty())
                        rs.setValue(i, QVariant());
                    else if (vb::isDate(text))
                        rs.setValue(i, vb::cdate(text).date());
                    // a text that is no date leaves the field as it was
                }
            } else if (prefix == QLatin1String("NUM") || (prefix == QLatin1String("ATO") && !SkipAutoNumberFields)) {
                QString text;
                if (w && readControlText(w, &text)) {
                    // val() takes the leading number and gives 0 for an empty box, so with
                    // ReadZeroesAsNulls both an empty box and a typed 0 are stored as NULL.
                    const double n = vb::val(text);
                    rs.setValue(i, ReadZeroesAsNulls && n == 0 ? QVariant() : QVariant(n));
                } else if (ReadZeroesAsNulls) {
                    rs.setValue(i, QVariant());
                }
            } else if (prefix == QLatin1String("ATO")) {
                // numbered by the database
            } else if (prefix == QLatin1String("CHK") || prefix == QLatin1String("OPT")) {
                // isTrue() makes a greyed check box (2) count as ticked. A field without a control
                // that has a value is left as it is.
                QVariant v;
                if (w && readValue(w, &v))
                    rs.setValue(i, isTrue(v));
            } else {
                if (AddEditDelete == 0)
                    rs.cancelUpdate();
                throw vb::Error(vb::objectError(7), source, QStringLiteral("Unidentified prefix\rField Name: ") + name);
            }
        } catch (const vb::Error& e) {
            // This is the number thrown just above for an unknown prefix; it has to get past the
            // handler that lets refused values go.
            if (e.number == vb::objectError(7))
                throw;
            // a value the field refuses leaves that field alone
        } catch (const db::DbError&) {
        }
    }
    try {
        rs.update();
    } catch (...) {
        // The refused row is dropped from the recordset so that it shows what is stored.
        if (rs.editMode() != db::Recordset::EditNone)
            rs.cancelUpdate();
        // Rethrown as it came, so that the caller's handler can let ReportSaveError() sort it.
        throw;
    }
}

// Needs a current row and otherwise leaves the form untouched. An unknown prefix throws even when
// the field is NULL or has no control, and the fields before it have been shown by then.
void saveEditProcessor::Display()
{
    requiredPropertiesNotSet(QStringLiteral("Display"));
    db::Recordset& rs = *m_recordset;
    if (rs.bof() || rs.eof())
        return;
    const int count = rs.fieldCount();
    for (int i = 0; i < count; ++i) {
        const QString name = rs.fieldName(i);
        const QString prefix = prefixOf(name);
        const bool known = prefix == QLatin1String("STR") || prefix == QLatin1String("TXT")
            || prefix == QLatin1String("NUM") || prefix == QLatin1String("ATO") || prefix == QLatin1String("DAT")
            || prefix == QLatin1String("OPT") || prefix == QLatin1String("CHK");
        if (!known)
            throw vb::Error(vb::objectError(6), {},
                QStringLiteral("Display (SaveEditProcessor): Unknown prefix in '") + name + QLatin1Char('.'));
        const QVariant v = rs.value(i);
        QWidget* w = controlFor(name);
        // A NULL writes nothing, so the control would go on showing the previous row's value;
        // FindAndDisplay() therefore has to call ClearFields() first.
        if (v.isNull() || !w)
            continue;
        if (prefix == QLatin1String("STR") || prefix == QLatin1String("TXT"))
            writeText(w, v.toString());
        else if (prefix == QLatin1String("NUM") || prefix == QLatin1String("ATO"))
            writeText(w, numberText(v));
        else if (prefix == QLatin1String("DAT"))
            writeText(w, dateText(v, DateFormat));
        else if (prefix == QLatin1String("OPT"))
            writeValue(w, isTrue(v));
        else
            writeValue(w, isTrue(v) ? 1 : 0);
    }
}

void saveEditProcessor::ClearFields(const QString& Except)
{
    requiredPropertiesNotSet(QStringLiteral("ClearFields"));
    db::Recordset& rs = *m_recordset;
    const int count = rs.fieldCount();
    for (int i = 0; i < count; ++i) {
        const QString name = rs.fieldName(i);
        // Except is one text in which the field name is searched, not a list of names: strCodeOld
        // in it also keeps a field strCode, because the shorter name is contained in the longer.
        if (!Except.isEmpty() && Except.contains(name, Qt::CaseInsensitive))
            continue;
        const QString prefix = prefixOf(name);
        QWidget* w = controlFor(name);
        if (prefix == QLatin1String("STR") || prefix == QLatin1String("TXT") || prefix == QLatin1String("NUM")
            || prefix == QLatin1String("ATO")) {
            if (!w)
                continue;
            // A fixed list is set to no selection directly, since a search for an empty text would
            // select a blank entry if the list had one.
            if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
                c->setCurrentIndex(-1);
            else
                writeText(w, QString());
        } else if (prefix == QLatin1String("DAT")) {
            if (w)
                writeText(w, QString());
        } else if (prefix == QLatin1String("OPT")) {
            if (w)
                writeValue(w, false);
        } else if (prefix == QLatin1String("CHK")) {
            if (w)
                writeValue(w, 0);
        } else {
            throw vb::Error(vb::objectError(6), {},
                QStringLiteral("ClearFields (SaveEditProcessor): Unknown prefix in '") + name + QLatin1Char('.'));
        }
    }
}

// Stops at the first empty box, so one message appears at a time, and returns true when something
// is missing. For a NUM box 0 counts as empty, and for a DAT box a text that is no date does; in
// other boxes any text counts as filled. The prefix is taken from the control's name, and a
// control whose text cannot be read counts as empty.
bool saveEditProcessor::RequiredFieldsREmpty(const QList<QWidget*>& Fields)
{
    for (QWidget* w : Fields) {
        if (!w)
            continue;
        QString text;
        readControlText(w, &text);
        const QString prefix = prefixOf(w->objectName());
        bool empty;
        if (prefix == QLatin1String("DAT"))
            empty = text.isEmpty() || !vb::isDate(text);
        else if (prefix == QLatin1String("NUM"))
            empty = vb::val(text) == 0;
        else
            empty = text.isEmpty();
        if (!empty)
            continue;
        // Named as the clerk reads it beside the box, never by its internal name.
        QString tag = w->property("Tag").toString();
        if (tag.isEmpty())
            tag = ui::controlCaption(w);
        ui::MsgBox::show(tag.isEmpty() ? QStringLiteral("Fill in this box.") : QStringLiteral("Enter ") + tag, vbOKOnly,
            QStringLiteral("Error!"));
        if (w->isVisible() && w->isEnabled())
            w->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

// Needs only the form, not the recordset. Only direct children are visited here, because
// lockControl() goes down into plain containers itself; windows owned by the form are left alone.
void saveEditProcessor::LockFields(int Action)
{
    if (!m_form)
        throw vb::Error(
            vb::objectError(2), QStringLiteral("LockFields") + kClass, QStringLiteral("Property FormName is not set"));
    if (Action != 0 && Action != 1)
        return;
    for (QObject* child : m_form->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
            lockControl(w, Action);
}

// Tells whether anything has been entered apart from the key; auto numbers, option buttons and
// check boxes are passed over. Unlike the methods that move data, it throws when a field has no
// control, though only if no earlier field has already given the answer true. A 0 in a number box
// counts as a value.
bool saveEditProcessor::SomeCntrlsForRstHaveValue(const QString& strKeyFieldName)
{
    requiredPropertiesNotSet(QStringLiteral("SomeCntrlsForRstHaveValue"));
    db::Recordset& rs = *m_recordset;
    const int count = rs.fieldCount();
    for (int i = 0; i < count; ++i) {
        const QString name = rs.fieldName(i);
        const QString prefix = prefixOf(name);
        if (name.compare(strKeyFieldName, Qt::CaseInsensitive) == 0 || prefix == QLatin1String("ATO")
            || prefix == QLatin1String("OPT") || prefix == QLatin1String("CHK"))
            continue;
        QWidget* w = controlFor(name);
        if (!w)
            throw vb::Error(730, {}, QStringLiteral("Control '%1' not found").arg(name));
        if (auto* l = qobject_cast<QListWidget*>(w)) {
            if (l->currentRow() >= 0)
                return true;
            continue;
        }
        if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable()) {
            if (c->currentIndex() >= 0)
                return true;
            continue;
        }
        QString text;
        if (readControlText(w, &text) && !text.isEmpty())
            return true;
    }
    return false;
}

// fndAction 0 goes to the first row, 1 to the next, 2 to the previous, 3 to the last, and 4
// searches strFieldName for varValue. An empty recordset gives false without moving, without
// checking the arguments and without the Not Found message. The form is needed only when
// DisplayData is set.
bool saveEditProcessor::FindAndDisplay(int fndAction, const QString& strFieldName, const QVariant& varValue,
    bool DisplayData, bool FieldLocking, bool DispMsg)
{
    const QString source = QStringLiteral("FindAndDisplay") + kClass;
    if (!m_recordset)
        throw vb::Error(vb::objectError(1), source, QStringLiteral("Property Recordset is not set"));
    db::Recordset& rs = *m_recordset;
    bool result = false;
    if (!(rs.bof() && rs.eof()) && rs.recordCount() > 0) {
        switch (fndAction) {
        case 0:
            rs.moveFirst();
            result = true;
            break;
        case 1:
            rs.moveNext();
            // Past the last row it steps back, so a move to the next row from the last one stays
            // there and still returns true; the previous move does the same at the first row.
            if (rs.eof())
                rs.moveLast();
            result = true;
            break;
        case 2:
            rs.movePrevious();
            if (rs.bof())
                rs.moveFirst();
            result = true;
            break;
        case 3:
            rs.moveLast();
            result = true;
            break;
        case 4:
            rs.moveFirst();
            if (strFieldName.isEmpty())
                throw vb::Error(vb::objectError(7), source, QStringLiteral("Argument strFieldName is missing."));
            if (!varValue.isValid())
                throw vb::Error(vb::objectError(7), source, QStringLiteral("Argument varValue is missing."));
            result = findKeyValue(varValue, strFieldName);
            if (!result && DispMsg)
                ui::MsgBox::show(QStringLiteral("Not Found"), vbOKOnly);
            break;
        default:
            break;
        }
    }
    if (DisplayData) {
        if (result) {
            // Locking first does not stop the refill: read-only and disabled controls still accept
            // values set by the program.
            if (FieldLocking)
                LockFields(0);
            ClearFields(strClearFieldsExcept);
            Display();
        } else {
            ClearFields(strClearFieldsExcept);
        }
    }
    return result;
}

QString saveEditProcessor::messageFor(const db::DbError& error)
{
    switch (error.kind) {
    case db::DbError::DuplicateKey:
        return QStringLiteral("Duplicate Key Value.");
    case db::DbError::RelatedRecords:
        return QStringLiteral("This record has been used in some other document. You can not delete it.");
    case db::DbError::MissingRelated:
        return MissingRecordMessage(error);
    default:
        return {};
    }
}

// Call it only inside a catch handler: the bare throw raises the current exception again to sort
// it by type, and with none in flight it ends the program. Returns the text shown for the three
// known kinds. An empty result does not mean success: RowGone is passed over in silence, and other
// errors go to ShowErrorMessage().
QString saveEditProcessor::ReportSaveError()
{
    try {
        throw;
    } catch (const db::DbError& e) {
        const QString text = messageFor(e);
        if (e.kind == db::DbError::DuplicateKey) {
            ui::MsgBox::show(text, vbOKOnly, QStringLiteral("Error!"));
            return text;
        }
        if (e.kind == db::DbError::RelatedRecords) {
            ui::MsgBox::show(text, vbOKOnly, QStringLiteral("Permission Denied"));
            return text;
        }
        if (e.kind == db::DbError::MissingRelated) {
            ui::MsgBox::show(text, vbOKOnly | vbExclamation, QStringLiteral("Error!"));
            return text;
        }
        if (e.kind == db::DbError::RowGone)
            return {};
        ShowErrorMessage(std::current_exception());
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
    return {};
}
