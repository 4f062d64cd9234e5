#pragma once
// The one exception type of the data layer: a failure sorted into the kinds the forms
// map to their fixed messages, with the engine's extended result code and text kept.

#include <QString>
#include <exception>

namespace db {

class DbError : public std::exception {
public:
    enum Kind {
        DuplicateKey, // unique or primary key violated
        RelatedRecords, // foreign key: the row is still referenced (a delete, a key changed)
        MissingRelated, // foreign key: the row refers to a record that is not stored
        RowGone, // an update or delete by the original values touched no row
        RequiredValueMissing, // NOT NULL violated
        Other, // busy, I/O, wrong key, not a database, SQL errors, misuse
        WaitCancelled, // the user stopped waiting for another user's lock: nothing was written
        CompanyChanged // the database was changed under the connection (its year moved, its file was
                       // replaced): nothing was written, the message says what to do
    };

    DbError(Kind kind, int sqliteCode, const QString &message);

    // Sorts an extended result code into a kind (a foreign key failure as RelatedRecords: the
    // statement that failed tells whether the row refers to nothing).
    static Kind kindFor(int extendedCode);
    static QString kindName(Kind kind);

    const char *what() const noexcept override { return m_what.constData(); }

    Kind kind;
    int sqliteCode; // extended result code; 0 when the layer itself found the fault
    QString message;
    // MissingRelated: the table of the record referred to and the key it was referred to by.
    QString relatedTable;
    QString relatedKey;

private:
    QByteArray m_what;
};

}
