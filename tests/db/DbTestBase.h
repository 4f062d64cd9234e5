/*
 * Gives each data-layer test a database file of its own to change freely. The Fixture creates the
 * file in its temporary folder, then runs the schema script over its main connection. Tests reach
 * a second user's view of the same file through another connection.
 */
#pragma once
// A temporary folder with a small database for the data-layer tests.

#include "platform/db/Connection.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace dbtest {

inline const char *schema()
{
    return R"sql(
CREATE TABLE Party (
    numPartyID INTEGER PRIMARY KEY AUTOINCREMENT,
    strPartyName TEXT COLLATE NOCASE NOT NULL UNIQUE,
    strCity TEXT COLLATE NOCASE,
    datOpened DATE,
    dblBalance REAL,
    chkActive INTEGER NOT NULL DEFAULT -1
);
CREATE TABLE Bill (
    numBillNo INTEGER PRIMARY KEY,
    numPartyID INTEGER NOT NULL REFERENCES Party(numPartyID),
    datDate DATE NOT NULL,
    dblAmount REAL
);
INSERT INTO Party (strPartyName, strCity, datOpened, dblBalance) VALUES
    ('Ram Lal', 'Agra', '2024-04-01', 100.5),
    ('O''Brien', 'Delhi', '2024-05-15', 0),
    ('Shyam', 'Agra', '2024-06-30', -20),
    ('Mohan', 'Mathura', NULL, NULL);
INSERT INTO Bill (numBillNo, numPartyID, datDate, dblAmount) VALUES
    (1, 1, '2024-04-10', 1000),
    (2, 2, '2024-04-15', 250.25),
    (3, 1, '2024-05-01', 500),
    (4, 3, '2024-06-01', 75),
    (5, 1, '2024-07-01', 10);
)sql";
}

// A fresh database file per test with the schema above; `password` keys it.
class Fixture {
public:
    explicit Fixture(const QString &password = {})
    {
        path = dir.filePath(QStringLiteral("Data.mdb"));
        conn = std::make_unique<db::Connection>();
        conn->create(path, password);
        conn->executeScript(QString::fromUtf8(schema()));
    }

    // Pass the password that the fixture was built with; the new connection belongs to the caller.
    std::unique_ptr<db::Connection> second(const QString &password = {}) const
    {
        auto c = std::make_unique<db::Connection>();
        c->open(path, password);
        return c;
    }

    // Declared before conn, so it is destroyed after it: the connection closes before the folder
    // is removed.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::Connection> conn;
};

}
