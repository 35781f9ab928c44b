#pragma once

// The database connection of a program on its data source (the data
// folder's embedded database, or the server Pelvano.ini names), and the SQL
// statements that run on it; the engine behind it is a Motor (motor.h).
//
// Which SQL each function takes. The programs (and the users) write the
// local dialect (data/motor/dialektus.h); the engine runs its own. The
// connection turns the one into the other (Motor::fordit) and tells the
// statement observer (setUtasitasFigyelo) both texts.
//
//   the local SQL (`helyiSql`), translated here and seen by the observer:
//     Kapcsolat::sql, lekerdez    a statement on a QSqlQuery (lekerdez:
//                                 forward only)
//     Kapcsolat::olvaso           a SELECT read once straight through the
//                                 engine (SorOlvaso)
//     Kapcsolat::atolvas          a SELECT read through, the asked columns
//                                 only (the plan list, the issue log, the copy)
//     Kapcsolat::eredmeny         a query typed by a user, its rows kept
//                                 apart (EredmenyTar)
//   the local SQL made into the engine's:
//     Motor::fordit               (the dialect's rewriters for its engine)
//   the engine's SQL (`motorSql`), run as it is and unseen:
//     Motor::vegrehajt, atolvas, olvaso, eredmenyTar
//     KozvetlenOlvaso (data/motor/motorok.h)
//                                 a query's text as it ran (already
//                                 translated, already seen) read once more
//   pieces of the engine's SQL the dialect leaves as they are, so that they
//   go into local SQL:
//     Motor::nevSorrend           a master list's ORDER BY (TablaModell's,
//                                 and the drop-downs' in local SQL)
//     Motor::sorZarolo            (Kapcsolat::sorZarral) a row lock
//     Motor::pillanatKezdet       a snapshot's BEGIN
//   the engine's own statements, unseen: what Motor runs itself (its
//   set-up, semaAlapok, szerkezetValtozott, maintenance, utolsoKulcs,
//   tablak), the statements Qt's table model makes (TablaModell), and the
//   take-over's inserts bound by place (maint/atvetel.cpp).

#include "data/motor/motor.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <utility>

class Kapcsolat {
public:
    static constexpr const char* AlapNev = "Pelvano";

    explicit Kapcsolat(QString nev = QString::fromLatin1(AlapNev));
    ~Kapcsolat();
    Kapcsolat(const Kapcsolat&) = delete;
    Kapcsolat& operator=(const Kapcsolat&) = delete;

    // Opens the connection on a data folder's embedded database, or on the
    // data source's server (closing it first when open). `ures`: a server
    // database that may still be without tables (for building a schema).
    void nyit(const QString& mappa) { nyit(Adatforras{mappa, {}}); }
    void nyit(const Adatforras& forras, bool ures = false);
    // Creates a new, empty database file and opens the connection on it.
    void letrehoz(const QString& fajl);
    // Closes the connection; every table and query on it is closed with it.
    void zar();
    bool nyitva() const;

    QString nev() const { return m_nev; }
    QString mappa() const { return m_forras.mappa; }
    const Adatforras& forras() const { return m_forras; }
    QSqlDatabase db() const;
    Motor& motor() { return *m_motor; }

    // The connection's table names, without extension.
    QStringList tablak();
    // A table's column names; a missing table throws AdatbazisHiba.
    QStringList oszlopok(const QString& tabla);
    // The table's name as the database spells it (a ".db" extension and the
    // letter case of the caller do not matter); empty when missing.
    QString tablaNev(const QString& nev);

    // A lost connection to the server made again. Every operation of the
    // connection calls it first: when the connection that was open no
    // longer reaches the server, it is opened again (a few tries with a
    // pause, the waiting listener told), and the reconnection listener is
    // called. Inside a transaction nothing is made again: what the
    // transaction did is gone with the connection (KapcsolatMegszakadt).
    // When the server stays away, the unreachable listener is asked
    // whether to try again; otherwise KapcsolatMegszakadt with the reason.
    void biztosit();
    // Whether the connection reaches its database now (without trying).
    bool el();
    // Throws the error of a failed operation of the connection with the
    // engine's text `uzenet`: KapcsolatMegszakadt when the connection no
    // longer reaches the server, AdatbazisHiba otherwise.
    [[noreturn]] void hiba(const QString& uzenet);
    // Runs `fv`, a call of the engine on the connection's database, after
    // biztosit(); its error comes as hiba() tells (a lost connection or
    // not).
    template <typename F> auto motoron(F&& fv) -> decltype(fv(std::declval<QSqlDatabase&>())) {
        biztosit();
        QSqlDatabase d = db();
        try {
            return fv(d);
        } catch (const AdatbazisHiba& h) {
            hiba(h.uzenet());
        }
    }
    // Told (on this connection) after the connection was made again: what
    // was read on the old one (lists, locks of the session) is to be read
    // or taken anew.
    void setUjrakapcsolodott(std::function<void()> jelzo) { m_ujra = std::move(jelzo); }
    // How often and how far apart a lost connection is tried again before
    // the unreachable listener is asked (for every connection of the
    // process), and the listener: true tries again (the programs ask the
    // user), false gives up. Without one it gives up.
    static void setUjraProbalas(int probak, int szunetMs);
    static void setElerhetetlen(std::function<bool(const QString& ok)> kerdes);

    // Runs a statement of the local SQL given as lines; named integer (or
    // other) parameters are bound by name (":pterv" -> {"pterv", 12}). A
    // SELECT leaves its result in the returned query. Errors throw
    // AdatbazisHiba.
    QSqlQuery sql(const QStringList& helyiSorok, const QVariantMap& parameterek = {});
    QSqlQuery sql(const QString& helyiSql, const QVariantMap& parameterek = {}) {
        return sql(QStringList{helyiSql}, parameterek);
    }
    // A query that locks the rows it reads until the transaction ends, so
    // that another workstation's transaction on them waits (the text as it
    // is written, with what the engine needs at its end).
    QString sorZarral(const QString& lekerdezes) const { return lekerdezes + m_motor->sorZarolo(); }
    // The key the engine gave the row this connection inserted last.
    qint64 utolsoKulcs();
    // A SELECT read forward only (for reading through large results once).
    QSqlQuery lekerdez(const QString& helyiSql, const QVariantMap& parameterek = {});
    // A SELECT read once from its first row to its last, each value as the
    // engine holds it (for large exports and reports).
    std::unique_ptr<SorOlvaso> olvaso(const QString& helyiSql);
    // A SELECT read from its first row to its last, only the named result
    // columns converted and handed to `sor`, one call per row (see
    // Motor::atolvas); the names of all result columns. On the connection
    // as it stands: a lost connection is not made again first (a caller
    // that may go on on a new one wraps it in motoron(); a copy reading in
    // its snapshot may not). Errors throw AdatbazisHiba.
    QStringList atolvas(const QString& helyiSql, const QStringList& oszlopok,
                        const std::function<void(const QVariant* ertekek)>& sor);
    // A query typed by a user, in the local dialect, with its rows kept
    // apart as they are read (see EredmenyTar).
    std::unique_ptr<EredmenyTar> eredmeny(const QString& helyiSql);

    // Maintenance (see Motor).
    void tablaUjraepit(const QString& tabla, const QStringList& kulcs, const QString& index = {},
                       const QString& indexOszlop = {}, const QList<Sema::Index>& indexek = {});
    QString epsegHiba();
    void tomorit();
    void kulcsSzamlalo(const QString& tabla, qint64 ertek);

    // How long a statement waits for another workstation's hold on the
    // database before it fails, and who is told, once per statement, that
    // it has begun to wait (the programs show the wait cursor then). Both
    // hold for every connection of the process.
    static constexpr int AlapVarakozasMs = Varakozas::AlapMs;
    static void setVarakozasIdo(int ms);
    static int varakozasIdo();
    static void setVarakozasJelzo(std::function<void()> jelzo);
    // Tells the listener (the engines call it when they begin to wait).
    static void varakozasKezdodik();

    // A statement the connection sent: as the program (or the user) wrote
    // it, and as the engine got it.
    struct Utasitas {
        QString helyiSql;
        QString motorSql;
    };
    // Every statement of the functions that take the local SQL (sql,
    // lekerdez, olvaso, atolvas, eredmeny) is handed to the listener before
    // it runs (tests follow the statements): both texts, or the text as
    // written. One listener at a time (either setter replaces it; an empty
    // one removes it).
    void setUtasitasFigyelo(std::function<void(const Utasitas&)> figyelo) {
        m_figyelo = std::move(figyelo);
    }
    void setFigyelo(std::function<void(const QString& helyiSql)> figyelo);

    // Starts a transaction that takes the write lock at once, so that a
    // concurrent writer waits (busy timeout) instead of failing. One begun
    // inside another is a savepoint of it: undone on its own, kept only
    // when the outer one is.
    void tranzakcioKezd();
    void tranzakcioVege();
    void tranzakcioVissza();

private:
    QSqlQuery vegrehajt(const QString& helyiSql, const QVariantMap& parameterek, bool csakElore);
    // The statement in the engine's SQL, told to the listener.
    QString motorSql(const QString& helyiSql);

    void motorValaszt(const Adatforras& forras);
    // Opens again on the same data source; false (and why) when it failed.
    bool ujranyit(QString& ok);

    QString m_nev;
    Adatforras m_forras;
    std::unique_ptr<Motor> m_motor;
    std::function<void(const Utasitas&)> m_figyelo;
    std::function<void()> m_ujra;
    bool m_nyitott = false; // opened by nyit() and not closed by zar()
    int m_tranzakciok = 0;  // the transactions begun and not yet ended, one in another
};

// A transaction of several steps: committed by kesz(), rolled back when the
// scope is left without it. Inside another one, a part of it.
class Tranzakcio {
public:
    explicit Tranzakcio(Kapcsolat& k) : m_k(k) { m_k.tranzakcioKezd(); }
    ~Tranzakcio() {
        if (!m_kesz) {
            try {
                m_k.tranzakcioVissza();
            } catch (...) {
            }
        }
    }
    void kesz() {
        m_k.tranzakcioVege();
        m_kesz = true;
    }

private:
    Kapcsolat& m_k;
    bool m_kesz = false;
};
