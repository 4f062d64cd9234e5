#pragma once
// The stored queries: one .sql file per query, compiled in as resources under
// :/<area>/sql/queries/<Name>.sql. Header lines give the parameters in declared order
// and, optionally, the table a writable query updates:
//     -- params: datStartDate, datEndDate
//     -- updates: Pathai
// A catalog name used as a table (FROM/JOIN) in SQL becomes a common table expression,
// so queries stack and "SELECT * FROM <Name> WHERE ..." runs the stored query.
//
// A union family gathers queries from several areas under one name. The family's file holds
// only headers:
//     -- union-of: Ac_Mov_
//     -- columns: datDate, strLedgerName, numDr
// and its body is made at load: UNION ALL of every query whose name starts with the prefix,
// each read by the listed column names. Each member names the one table it reads for:
//     -- source-table: PathaiDetails
// A member made of SELECTs joined by UNION ALL joins the family part by part (so that SQLite
// can push a caller's filter into each and read only the columns used); every part names
// every listed column. A family of money may list amounts that every arm reads at whole paise
// (PAISE, the one rounding of money), so that whatever sums them counts each line as shown:
//     -- paise: numDr, numCr
// Loading fails (every call throws DbError) when a name is defined twice, a member lacks a
// listed column or its source table, or two members read the same table.

#include <QString>
#include <QStringList>

namespace db {

class QueryCatalog {
public:
    static bool contains(const QString &name);
    // The query's SQL as written (header comments included); empty when unknown.
    static QString sql(const QString &name);
    static QStringList parameterNames(const QString &name);
    static QString writableTable(const QString &name);
    static QStringList names();

    struct Expanded {
        QString sql; // ready to prepare
        QStringList parameterNames; // positional values bind to these, in this order
    };
    // Expands catalog names used as tables into CTEs (recursively, each once, in
    // dependency order). The parameters are those of the queries used, in the declared
    // order of the first query named, then any further ones, then named parameters of
    // the text itself in order of appearance. A bare catalog name expands to its query.
    static Expanded expand(const QString &sql);

    // Registers or replaces a query in code (tests, generated queries).
    static void addQuery(const QString &name, const QString &sql);
    // Removes a query registered by addQuery (the compiled-in one of that name, if any, returns).
    static void removeQuery(const QString& name);
    // Leaves a query out until it is added again or removed (a catalog without it).
    static void hideQuery(const QString& name);
    // Rescans the resources (after loading a library that carries queries).
    static void reload();
    // The folders scanned for <area>/sql/queries/*.sql; ":/" (the resources) by default.
    static void setSearchRoots(const QStringList& roots);
    // The union family's members, in the order their rows come.
    static QStringList unionMembers(const QString& name);
    // The table a member declares it reads for; empty when none.
    static QString sourceTable(const QString& name);
    // Changes whenever a query is added, removed or hidden, or the files are scanned again: what
    // a caller worked out from the catalog's texts stands as long as this stays the same.
    static quint64 generation();
};

}
