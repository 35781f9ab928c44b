#pragma once

// The engine interface: what is specific to a database engine (how a data
// folder's database is opened, the dialect, per-connection functions, the
// width rule of text columns, the Hungarian order, maintenance) lives behind
// Motor, so that a second engine is one new implementation of it.
//
// Motor's functions take the engine's SQL (`motorSql`), except fordit,
// which makes it of the local dialect (`helyiSql`); the connection
// (data/kapcsolat.h, with the table of who takes which) is where the
// programs' local SQL is turned into it.

#include "data/motor/eredmenytar.h"
#include "data/motor/mappazar.h"
#include "data/motor/motorhiba.h"
#include "data/motor/sorolvaso.h"
#include "data/sema/sema.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>

// Where a program's data lives: its data folder, and the database server
// when Pelvano.ini names one (a libpq connection string). Without a server
// the database is the folder's embedded one; with one, the folder keeps
// everything else.
struct Adatforras {
    QString mappa;
    QString szerver;
    bool szerveren() const { return !szerver.trimmed().isEmpty(); }
};

// A table or column name for SQL: between double quotes, inner quotes
// doubled.
QString SqlNev(const QString& nev);

// Date and date-time values as the tables store them.
QString DatumSzoveg(const QDate& d);         // YYYY-MM-DD
QString DatumIdoSzoveg(const QDateTime& dt); // YYYY-MM-DD HH:MM:SS

// How long a statement waits for another workstation's hold on the
// database before it fails, and who is told, once per statement, that it
// has begun to wait (the programs show the wait cursor then). Both hold
// for every connection of the process (Kapcsolat sets them).
namespace Varakozas {
constexpr int AlapMs = 10000;
int Ido();
void SetIdo(int ms);
void SetJelzo(std::function<void()> jelzo);
// Tells the listener (the engines call it when they begin to wait).
void Kezdodik();
} // namespace Varakozas

// A lock between the programs on one data source, held while it lives
// (see AdatZar).
class MotorZar {
public:
    virtual ~MotorZar() = default;
};

// A database engine (data/motor/motorok.h gives the one of a data source).
class Motor {
public:
    virtual ~Motor() = default;
    virtual QString driver() const = 0;
    // Sets up and opens `db` on the data source; a source without a usable
    // database throws AdatbazisHiba with the engine's message. `ures`: the
    // database may still be without tables (a schema is to be built in it).
    virtual void megnyit(QSqlDatabase& db, const Adatforras& forras, bool ures = false) = 0;
    // Whether the connection still reaches its database (a server's
    // connection is lost when the server restarts or the network drops).
    virtual bool el(const QSqlDatabase& db) const { return db.isOpen(); }
    // Whether the database is reached over a connection that can be lost
    // while the program runs (and made again).
    virtual bool tavoli() const { return false; }
    // Creates a new, empty database file of the engine's own and opens `db`
    // on it (an engine without database files throws AdatbazisHiba).
    virtual void fajlLetrehoz(QSqlDatabase& db, const QString& fajl) = 0;

    // The data source seen from outside the engine. Whether it has a
    // database to open (a folder may have none yet).
    virtual bool vanAdatbazis(const Adatforras& forras) const = 0;
    // What a message names as the database (its file, or the server).
    virtual QString adatbazisNeve(const Adatforras& forras) const = 0;
    // Whether the database lives in the data folder itself (so that the
    // old file engine's tables of the folder can be taken over into it).
    virtual bool mappabanTarol() const = 0;
    // Takes the lock between the programs on the data source without
    // waiting; null, with `eredmeny` Foglalt or Nincs, when not taken.
    virtual std::unique_ptr<MotorZar> zarol(const Adatforras& forras, MappaZar::Mod mod,
                                            MappaZar::Eredmeny& eredmeny) const = 0;
    // Before the schema is built in a new database, in the same
    // transaction: what the engine keeps in the database beside the
    // tables, for every connection (nothing by default: the embedded
    // engine gives each connection its functions as it opens).
    virtual void semaAlapok(QSqlDatabase& db) { Q_UNUSED(db); }
    // A statement of the local dialect in the engine's SQL (the dialect's
    // rewriters the engine needs, dialektus.h).
    virtual QString fordit(const QString& helyiSql) const = 0;
    // Runs a statement (the engine's SQL) on `q` (a query of `db`) with its
    // named parameters; false when it failed (q.lastError() tells why). A
    // statement that waits for another workstation tells the waiting
    // listener (Varakozas::Kezdodik) and gives up after the
    // waiting time.
    virtual bool vegrehajt(QSqlDatabase& db, QSqlQuery& q, const QString& motorSql,
                           const QVariantMap& parameterek) = 0;
    // The connection's own table names (the engine's bookkeeping left out).
    virtual QStringList tablak(const QSqlDatabase& db) const = 0;
    // After a table was created or changed: renew what the engine keeps per
    // table beside the columns (the width rule of text columns).
    virtual void szerkezetValtozott(QSqlDatabase& db, const QString& tabla) = 0;
    // The ORDER BY expression (the engine's SQL, which the dialect leaves
    // as it is) of a name column in Hungarian, case-insensitive order
    // (nevsor.h).
    virtual QString nevSorrend(const QString& oszlop) const = 0;
    // What a query's text gets at its end to lock the rows it reads until
    // the transaction ends (empty where a transaction holds the whole
    // database already; the dialect leaves it as it is).
    virtual QString sorZarolo() const = 0;
    // The key the engine assigned to the row last inserted on `db`.
    virtual qint64 utolsoKulcs(QSqlDatabase& db) = 0;
    // Reads a SELECT (the engine's SQL) from its first row to its last,
    // converting only the named result columns (matched regardless of
    // letter case; a missing one reads as null) and handing them to `sor`,
    // one call per row. Returns the names of all result columns. Errors
    // throw AdatbazisHiba.
    virtual QStringList atolvas(QSqlDatabase& db, const QString& motorSql,
                                const QStringList& oszlopok,
                                const std::function<void(const QVariant* ertekek)>& sor) = 0;
    // Reads a SELECT (the engine's SQL) from its first row to its last,
    // each value as the engine holds it. Errors throw AdatbazisHiba. It
    // reads inside the caller's transaction when one is open, and begins
    // none that outlasts it; what it holds of the database is let go when
    // its last row has been read (or it fails, or is gone). While it reads,
    // another statement on the connection may end its reading (on the
    // server its next row fails). The reader must be gone before the
    // connection closes.
    virtual std::unique_ptr<SorOlvaso> olvaso(QSqlDatabase& db, const QString& motorSql) = 0;
    // For atolvas: the place of each asked column among the result's
    // columns (letter case does not matter), -1 for one it lacks.
    static QList<int> OszlopHelyek(const QStringList& nevek, const QStringList& oszlopok) {
        QList<int> helyek;
        for (const QString& o : oszlopok) {
            int hely = -1;
            for (int i = 0; i < nevek.size() && hely < 0; ++i)
                if (nevek.at(i).compare(o, Qt::CaseInsensitive) == 0)
                    hely = i;
            helyek << hely;
        }
        return helyek;
    }
    // A value as a literal of the engine's SQL (null as NULL).
    virtual QString literal(const QSqlDatabase& db, const QVariant& v) const {
        if (v.isNull())
            return QStringLiteral("NULL");
        QSqlField f(QString(), v.metaType());
        f.setValue(v);
        return db.driver()->formatValue(f);
    }
    // A query typed by a user, given in the engine's SQL, with its rows kept
    // apart as they are read (nothing is read yet). Errors throw
    // AdatbazisHiba. The store must be gone before the connection closes.
    virtual std::unique_ptr<EredmenyTar> eredmenyTar(QSqlDatabase& db, const QString& motorSql) = 0;

    // Maintenance, with the folder to itself. Rebuilds a table with its
    // stored indexes anew: the rows copied into a fresh table with the
    // primary key on `kulcs`, then the named case-insensitive index on
    // `indexOszlop` (none when `index` is empty) and the plain `indexek`;
    // keys never reused stay so. All or nothing: a missing table or rows
    // that break the key throw AdatbazisHiba and leave the table as it was.
    virtual void tablaUjraepit(QSqlDatabase& db, const QString& tabla, const QStringList& kulcs,
                               const QString& index, const QString& indexOszlop,
                               const QList<Sema::Index>& indexek) = 0;
    // The engine's check of the whole database: empty when sound, otherwise
    // what it found.
    virtual QString epsegHiba(QSqlDatabase& db) = 0;
    // Gives the free space of the database back (and renews the engine's
    // statistics).
    virtual void tomorit(QSqlDatabase& db) = 0;
    // The table's key counter (of its AUTOINC column) at least `ertek`:
    // the next key given is greater.
    virtual void kulcsSzamlalo(QSqlDatabase& db, const QString& tabla, qint64 ertek) = 0;
    // The highest key the table's counter has given (0 when none yet, or
    // the table has no AUTOINC column).
    virtual qint64 kulcsSzamlaloOlvas(QSqlDatabase& db, const QString& tabla) = 0;

    // The statement that begins a read-only transaction which sees the
    // database as it stood at its start while others write (the dialect
    // leaves it as it is).
    virtual QString pillanatKezdet() const = 0;
    // Writes a consistent snapshot of the whole database (taken in one read
    // transaction while others may write) as a new embedded database file,
    // the form every archive holds, when the engine writes that file
    // itself; false when it does not (Masolas::Pillanatkep copies the
    // records then).
    virtual bool pillanatkep(QSqlDatabase& db, const QString& fajl) = 0;
};
