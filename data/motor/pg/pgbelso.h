#pragma once
// What the server engine's files of the data layer share; nothing outside
// data/ includes this.

#include "data/motor/motorhiba.h"
#include "data/motor/sorolvaso.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <functional>
#include <memory>

class QSqlDriver;
class QSqlError;
struct pg_conn;

// The libpq connection of Qt's PostgreSQL driver, or nullptr when the
// driver is not an open connection of it.
pg_conn* PgKapcsolat(const QSqlDriver* driver);
inline pg_conn* PgKapcsolat(const QSqlDatabase& db) {
    return db.isValid() ? PgKapcsolat(db.driver()) : nullptr;
}

// A query's text run as it is or as a cursor's: exactly one statement,
// without the semicolons that close it. An empty text and a second
// statement throw AdatbazisHiba with the system's sentence.
QString EgyLekerdezes(const QString& sql);

// Runs one of a reader's statements that the engine runs as it runs every
// statement (waiting for other workstations): the query itself, and the
// BEGIN, DECLARE and ROLLBACK of describing it; false when it failed
// (q.lastError() tells why).
using PgFuttato = std::function<bool(QSqlQuery& q, const QString& sql)>;

// A SELECT of the server's SQL read through the connection of `driver`
// (see SorOlvaso): its columns described at once, its rows read forward
// only from the first kovetkezo(), while the connection runs nothing else
// (another statement ends the reading: the next row fails). Errors throw
// AdatbazisHiba.
std::unique_ptr<SorOlvaso> PgOlvaso(const QSqlDriver* driver, PgFuttato futtato,
                                    const QString& sql);

// The condition of a server's error by its SQLSTATE (Egyeb for any other
// error).
MotorHelyzet SzerverHelyzet(const QSqlError& hiba);
// The whole text of a failed Qt SQL operation on the server.
QString PgHibaUzenet(const QSqlError& hiba);
