#pragma once
// Binds the input controls of one form to the fields of one recordset by name: a field
// is shown in, and written from, the control whose objectName is the field's name. The
// first three letters of the name say how the value travels:
//   STR, TXT, DAT, NUM, ATO through the control's text (Nedo/Pikro "Text", QLineEdit,
//   QComboBox, QLabel, QTextEdit …); CHK through a check box's state 0/1/2; OPT through a
//   radio button's checked state.
// A field without a control of its name is passed over.
//
// The binder holds the recordset and the form without owning them. Errors of its own are
// vb::Error with vbObjectError + code; the database's refusals pass as db::DbError.
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace db {
class DbError;
class Recordset;
}

class saveEditProcessor {
public:
    QString DateFormat = QStringLiteral("dd-MM-yyyy");
    QString strClearFieldsExcept;
    bool ReadZeroesAsNulls = false;
    bool SkipAutoNumberFields = true;

    db::Recordset* Recordset() const { return m_recordset; }
    void setRecordset(db::Recordset* recordset) { m_recordset = recordset; }
    QWidget* FormName() const { return m_form; }
    void setFormName(QWidget* form)
    {
        m_form = form;
        m_controls.clear();
    }

    // 0 adds, 1 modifies the row whose KeyFieldName equals KeyValue, 2 deletes it, any
    // other value writes the form into the current row. A null KeyValue counts as missing.
    void RstMani(int AddEditDelete, const QVariant& KeyValue = {}, const QString& KeyFieldName = {});
    void Display();
    // 0 first, 1 next, 2 previous, 3 last, 4 find strFieldName = varValue.
    bool FindAndDisplay(int fndAction, const QString& strFieldName = {}, const QVariant& varValue = {},
        bool DisplayData = true, bool FieldLocking = false, bool DispMsg = false);
    void ClearFields(const QString& Except = {});
    // True at the first empty control: "Enter <Tag or name>" is shown and it gets the focus.
    bool RequiredFieldsREmpty(const QList<QWidget*>& Fields);
    // 0 read-only, 1 editable again.
    void LockFields(int Action);
    bool SomeCntrlsForRstHaveValue(const QString& strKeyFieldName);

    // The fixed messages of the entry forms for a refused save or delete; empty when the
    // failure has no message of its own (RowGone: requery quietly; Other and missing
    // values: ShowErrorMessage).
    static QString messageFor(const db::DbError& error);
    // Shows what a host shows for a failure caught around a save or delete (call inside a
    // catch block): the fixed message for a duplicate key or a related record, what is missing
    // for a record named that is not stored, nothing for a row gone, ShowErrorMessage for
    // everything else. Returns the kind's message shown,
    // or empty.
    static QString ReportSaveError();

private:
    void requiredPropertiesNotSet(const QString& operation) const;
    bool findKeyValue(const QVariant& keyValue, const QString& keyFieldName);
    QWidget* controlFor(const QString& fieldName) const;

    db::Recordset* m_recordset = nullptr;
    QWidget* m_form = nullptr;
    // The control found for each field name: every show and write asks for all of them again.
    mutable QHash<QString, QPointer<QWidget>> m_controls;
};
