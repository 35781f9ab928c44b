#pragma once

// The local SQL dialect of the programs (CREATE TABLE with AUTOINC, INT,
// CHAR(n), DATE, PRIMARY KEY (...); ALTER TABLE ... ADD ...; UPPER(...)
// LIKE; BEGIN IMMEDIATE; COLLATE NOCASE) turned into the SQL of the engine
// it runs on. Every statement of the programs and every statement typed by
// a user passes through here before it reaches the engine (Motor::fordit
// puts the rewriters below together for its engine; data/motor/motor.h
// tells which functions take which SQL).
//
// Each rewriter reads the text with the scanner (sqlbonto.h) and lives in a
// file of its own:
//   dialektus.cpp           MotorSql: the statements' structure and words
//   dialektusszerkezet.cpp  CREATE TABLE / ALTER TABLE ADD: the types
//   dialektusszavak.cpp     the server's words (UPPER, LIKE, BEGIN, NOCASE)
//   dialektusrendezes.cpp   the outermost ORDER BY: Hungarian order, nulls
//   dialektuscimkek.cpp     the result columns' labels

#include <QString>

namespace Dialektus {

// The engines the dialect is turned into.
enum class Cel { Sqlite, Postgres };

// The statement in the engine's SQL: a statement that creates or changes a
// table's structure with its types (SzerkezetSql), any other on the
// server with its words (SzerverSzavak). Statements that need no change
// come back as they are.
QString MotorSql(const QString& helyi, Cel cel);
inline QString SqliteSql(const QString& helyi) {
    return MotorSql(helyi, Cel::Sqlite);
}

// CREATE TABLE (its columns' local types, its key clause) and ALTER TABLE
// ... ADD (the column's type) in the engine's SQL; empty for every other
// statement.
QString SzerkezetSql(const QString& helyi, Cel cel);

// The table whose structure the statement creates or changes (CREATE TABLE,
// ALTER TABLE), or empty for every other statement.
QString SzerkezetValtoTabla(const QString& sql);

// The words of the local dialect that the server spells otherwise, outside
// quotes and comments at any depth: UPPER(…) by Unicode rules whatever the
// database's locale, LIKE without regard to letter case (as the embedded
// engine compares), a transaction that writes at once (BEGIN IMMEDIATE) is
// the server's plain one, and the case-insensitive name collation (COLLATE
// NOCASE) is the Hungarian one.
QString SzerverSzavak(const QString& sql);

// Every order over a text column is the Hungarian, case-insensitive order
// of names. In the ORDER BY of a query (the outermost one), each item that
// names a text column of the schema (directly, "t.c", or by its place in
// the select list) and has no collation of its own is ordered by the
// engine's means: a column named directly by `kulcsFuggveny` around it
// (a function giving its sort key, quicker for large results; not in a
// compound query), otherwise with `utotag` (" COLLATE …") after it. Other
// statements, and items over numbers, dates, expressions or tables the
// schema does not know, stay as they are.
QString MagyarSorrend(const QString& sql, const QString& kulcsFuggveny, const QString& utotag);

// Nulls first in an ascending order and last in a descending one, as the
// embedded engine orders them: each item of a query's outermost ORDER BY
// without a NULLS clause of its own gets one (for the server, which orders
// them the other way).
QString NullElol(const QString& sql);

// The result columns named as the statement writes them (the embedded
// engine's rule; the server would fold them to lower case): each column of
// the first select list given by a plain name in mixed case gets that
// spelling as its label.
QString OszlopCimkek(const QString& sql);

} // namespace Dialektus
