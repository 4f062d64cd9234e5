#pragma once
// The check a database gets before the program first writes to it in a run: the company at its
// opening, Config.mdb at the login, LData.mdb at the start. The engine's quick check reads every
// page once, so damage in a page the work of the day would not reach yet is found too; a damaged
// file is refused before anything is written to it.

#include <QString>
#include <future>

namespace DatabaseCheck {

// What the engine's quick check finds wrong with the file at path, opened with key on a
// connection of its own; empty when it is sound, and when the file cannot be opened at all
// (missing, under another key, busy): the caller's own opening of it says so.
QString damageIn(const QString& path, const QString& key);

// damageIn(path, key) run on a thread of its own beside work that only reads the file; result()
// waits for it (and so does the end of the object).
class Background {
public:
    Background(const QString& path, const QString& key);
    QString result();

private:
    std::future<QString> m_found;
};

// "The <what> <path> is damaged (<found>). Nothing was written to it." for the refusal's first
// lines; the caller says how to get it back.
QString refusal(const QString& what, const QString& path, const QString& found);

}
