#pragma once
// The check a database gets before the program first writes to it in a run: the company at its
// opening, Config.mdb at the login, LData.mdb at the start. The engine's quick check reads every
// page once, so damage in a page the work of the day would not reach yet is found too; a damaged
// file is refused before anything is written to it. So is a file that holds none of the
// program's own database where one should be (an empty file, another program's database), which
// the opening would otherwise fill with a new, empty schema, and a link put in the file's place,
// which would have the engine write a file elsewhere.

#include <QString>
#include <QStringList>
#include <future>

namespace DatabaseCheck {

// The tables each kind of database has held since its first day, so that one of an older
// installation is known as the program's own (the tables it lacks are made when it is opened):
// Config.mdb its users, LData.mdb its settings, a company database its settings and financial years.
QStringList configTables();
QStringList localTables();
QStringList companyTables();

// What is wrong with the file at path, opened with key on a connection of its own: the engine's
// quick check, an empty file, a link in the file's place, or a database without every one of
// tables. Empty when it is sound, and when the file cannot be opened at all (missing, under
// another key, busy): the caller's own opening of it says so.
QString damageIn(const QString& path, const QString& key, const QStringList& tables);

// What is wrong with the file at path before it is opened at all: a link in its place, or an
// empty file. Empty when neither.
QString unfitFile(const QString& path);

// damageIn(path, key, tables) run on a thread of its own beside work that only reads the file;
// result() waits for it (and so does the end of the object).
class Background {
public:
    Background(const QString& path, const QString& key, const QStringList& tables);
    QString result();

private:
    std::future<QString> m_found;
};

// "The <what> <path> is damaged (<found>). Nothing was written to it." for the refusal's first
// lines; the caller says how to get it back.
QString refusal(const QString& what, const QString& path, const QString& found);

}
