#pragma once
// The standard message boxes and Enter-as-Tab that forms all over the program use.

#include <QString>
#include <exception>

// The standard report of an unexpected error: "Message Code <number>", a line break and the
// description, title "Error!"; then the mouse pointer goes back to the default.
// Without arguments it reports the exception being handled (call it inside a catch block):
// vb::Error gives its number and description, db::DbError its engine code and message, any
// other exception 0 and its text. ProgramEnd (the program is ending) shows nothing.
void ShowErrorMessage();
void ShowErrorMessage(std::exception_ptr error);
void ShowErrorMessage(int number, const QString& description);

// The number and description of an error as the messages show it: vb::Error gives its number
// and description, db::DbError its engine code and message, any other std::exception 0 and its
// text, anything else 0 and an empty text.
struct ErrorDescription {
    int number = 0;
    QString description;
};
ErrorDescription DescribeError(std::exception_ptr error);

namespace db {
class DbError;
}
// A write the database refused because a record it names is not stored (another user removed
// it meanwhile): what is missing, by kind and key ("Ledger \"Ram Traders\" was not found: …").
// ShowErrorMessage shows it, titled "Error!", for such an error.
QString MissingRecordMessage(const db::DbError& error);

// Asks a Yes/No question (critical-stop icon); True on Yes.
bool ConfirmYesNo(const QString& strMessage, const QString& strTitle);

// Key-press handler body: Enter (13) moves the focus on as Tab does and is swallowed
// (KeyAscii becomes 0); any other key is left alone.
void EnterToTab(int& KeyAscii);
