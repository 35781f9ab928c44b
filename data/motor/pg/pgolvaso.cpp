// A query read from the server forward only, as the server sends its rows
// (one plan of it, in parallel where the server finds that faster, and
// never more than a row held): numbers, texts and dates are handed on from
// the row's text as libpq holds it, without a Qt value; the values of other
// types as Qt's driver reads them.

#include "data/motor/pg/pgbelso.h"
#include "data/motor/pg/pgmotor.h"
#include "data/motor/sqlbonto.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <charconv>

#include <libpq-fe.h>

pg_conn* PgKapcsolat(const QSqlDriver* driver) {
    if (!driver)
        return nullptr;
    const QVariant h = driver->handle();
    // The driver hands out its libpq connection under the struct's own name.
    return qstrcmp(h.typeName(), "pg_conn*") == 0 ? *static_cast<PGconn* const*>(h.constData())
                                                  : nullptr;
}

QString EgyLekerdezes(const QString& sql) {
    if (SqlBonto::UtasitasSzam(sql) > 1)
        throw AdatbazisHiba(HelyzetMondat(MotorHelyzet::TobbUtasitas));
    QString s = sql.trimmed();
    while (s.endsWith(QLatin1Char(';')))
        s = s.chopped(1).trimmed();
    if (s.isEmpty())
        throw AdatbazisHiba(HelyzetMondat(MotorHelyzet::UresUtasitas));
    return s;
}

namespace {

// A result of Qt's driver as libpq's (the driver hands it out under the
// struct's own name); nullptr when the query holds none.
const PGresult* PgEredmeny(const QSqlQuery& q) {
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    return qstrcmp(h.typeName(), "pg_result*") == 0
               ? *static_cast<const PGresult* const*>(h.constData())
               : nullptr;
}

// How a column's text from the server is handed on.
enum class Atadas : unsigned char {
    Egesz,    // a whole number
    Tort,     // a floating or exact number, as a double (as Qt reads it)
    Szoveg,   // the text itself
    Datum,    // YYYY-MM-DD as it is; anything else as Qt's value
    DatumIdo, // YYYY-MM-DD HH:MM:SS as it is; anything else as Qt's value
    Ertek,    // Qt's value of it, as the server engine gives its values
};

// The server's built-in types by their fixed identifiers.
Atadas TipusAtadas(Oid tipus) {
    switch (tipus) {
    case 20: // int8
    case 21: // int2
    case 23: // int4
    case 26: // oid
        return Atadas::Egesz;
    case 700:  // float4
    case 701:  // float8
    case 1700: // numeric
        return Atadas::Tort;
    case 19:   // name
    case 25:   // text
    case 1042: // bpchar
    case 1043: // varchar
        return Atadas::Szoveg;
    case 1082: // date
        return Atadas::Datum;
    case 1114: // timestamp
        return Atadas::DatumIdo;
    default:
        return Atadas::Ertek;
    }
}

class Olvaso : public SorOlvaso {
public:
    Olvaso(const QSqlDriver* driver, PgFuttato futtato, const QString& sql)
        : m_driver(driver), m_futtato(std::move(futtato)), m_sql(EgyLekerdezes(sql)) {
        leir();
    }

    bool kovetkezo() override {
        if (m_vege)
            return false;
        if (!m_fut) {
            // Read forward only, the driver asks for the rows one result at
            // a time as the server sends them.
            m_fut = true;
            m_q = QSqlQuery(m_driver->createResult());
            m_q.setForwardOnly(true);
            if (!m_futtato(m_q, m_sql))
                hiba();
        }
        if (!m_q.next()) {
            if (m_q.lastError().isValid())
                hiba();
            vege();
            return false;
        }
        m_r = PgEredmeny(m_q);
        m_sor = m_q.isForwardOnly() ? 0 : m_q.at();
        if (!m_r)
            hiba();
        return true;
    }

    NyersErtek ertek(int i) const override {
        NyersErtek e;
        if (!m_r || i < 0 || i >= m_atadas.size() || PQgetisnull(m_r, m_sor, i))
            return e;
        const char* v = PQgetvalue(m_r, m_sor, i);
        const int hossz = PQgetlength(m_r, m_sor, i);
        switch (m_atadas.at(i)) {
        case Atadas::Egesz:
            if (std::from_chars(v, v + hossz, e.egesz).ec == std::errc()) {
                e.fajta = NyersErtek::Fajta::Egesz;
                return e;
            }
            break;
        case Atadas::Tort:
            if (std::from_chars(v, v + hossz, e.tort).ec == std::errc()) {
                e.fajta = NyersErtek::Fajta::Tort;
                return e;
            }
            break;
        case Atadas::Datum:
        case Atadas::DatumIdo:
            if (hossz != (m_atadas.at(i) == Atadas::Datum ? 10 : 19))
                break;
            [[fallthrough]];
        case Atadas::Szoveg:
            e.fajta = NyersErtek::Fajta::Szoveg;
            e.adat = v;
            e.hossz = hossz;
            return e;
        case Atadas::Ertek:
            break;
        }
        m_ertekek[i] = PgMotor::Ertek(m_q.value(i));
        e = {};
        e.fajta = NyersErtek::Fajta::Ertek;
        e.ertek = &m_ertekek.at(i);
        return e;
    }

private:
    // The columns as Qt's driver describes the query kept whole (with the
    // table each comes from), from a cursor of it before any row is made.
    // A cursor lives in a transaction: the caller's when one is open,
    // otherwise one begun and rolled back here.
    void leir() {
        PGconn* c = PgKapcsolat(m_driver);
        if (!c)
            throw AdatbazisHiba(HelyzetMondat(MotorHelyzet::NincsKapcsolat));
        // A forward-only query of the connection still being read loses the
        // rows it has not read, as at any other statement the connection
        // runs (its next read fails).
        if (PQtransactionStatus(c) == PQTRANS_ACTIVE)
            while (PGresult* r = PQgetResult(c))
                PQclear(r);
        const bool sajat = PQtransactionStatus(c) == PQTRANS_IDLE;
        QSqlQuery q(m_driver->createResult());
        const auto futtat = [&](const QString& sql, bool motoron) {
            if (!(motoron ? m_futtato(q, sql) : q.exec(sql)))
                throw AdatbazisHiba(PgHibaUzenet(q.lastError()));
        };
        if (sajat)
            futtat(QStringLiteral("BEGIN"), true);
        try {
            futtat(QStringLiteral("DECLARE pelvano_leiras NO SCROLL CURSOR FOR ") + m_sql, true);
            futtat(QStringLiteral("FETCH FORWARD 0 FROM pelvano_leiras"), false);
            const PGresult* r = PgEredmeny(q);
            const QSqlRecord rekord = q.record();
            for (int i = 0; i < rekord.count(); ++i) {
                const QSqlField f = rekord.field(i);
                m_nevek << f.name();
                m_tablak << f.tableName();
                m_tipusok << QMetaType::Type(f.metaType().id());
                m_atadas << (r ? TipusAtadas(PQftype(r, i)) : Atadas::Ertek);
            }
            m_ertekek.resize(rekord.count());
            futtat(sajat ? QStringLiteral("ROLLBACK") : QStringLiteral("CLOSE pelvano_leiras"),
                   sajat);
        } catch (...) {
            if (sajat && PQtransactionStatus(PgKapcsolat(m_driver)) != PQTRANS_IDLE)
                m_futtato(q, QStringLiteral("ROLLBACK"));
            throw;
        }
    }

    // The read ends with the engine's error.
    [[noreturn]] void hiba() {
        const QString uzenet = PgHibaUzenet(m_q.lastError());
        vege();
        throw AdatbazisHiba(uzenet);
    }

    void vege() {
        m_vege = true;
        m_r = nullptr;
        m_q = QSqlQuery();
    }

    const QSqlDriver* m_driver;
    PgFuttato m_futtato;
    QString m_sql;
    bool m_fut = false;  // the query has been run
    bool m_vege = false; // past the last row, or failed
    QSqlQuery m_q;
    const PGresult* m_r = nullptr; // the current row's result
    int m_sor = 0;                 // and its place in it
    QList<Atadas> m_atadas;
    mutable QList<QVariant> m_ertekek;
};

} // namespace

std::unique_ptr<SorOlvaso> PgOlvaso(const QSqlDriver* driver, PgFuttato futtato,
                                    const QString& sql) {
    return std::make_unique<Olvaso>(driver, std::move(futtato), sql);
}

std::unique_ptr<SorOlvaso> PgMotor::olvaso(QSqlDatabase& db, const QString& sql) {
    // The reader's statements wait for other workstations as every statement
    // does.
    return PgOlvaso(
        db.driver(),
        [this, db](QSqlQuery& q, const QString& s) mutable { return vegrehajt(db, q, s, {}); },
        sql);
}
