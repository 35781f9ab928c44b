#include "data/motor/motorok.h"

#include "data/motor/pg/pgbelso.h"
#include "data/motor/pg/pgmotor.h"
#include "data/motor/sqlite/sqlitebelso.h"
#include "data/motor/sqlite/sqlitemotor.h"

#include <QFileInfo>
#include <QSqlQuery>

std::unique_ptr<Motor> MotorLetrehoz(const Adatforras& forras) {
    if (forras.szerveren())
        return std::make_unique<PgMotor>();
    return std::make_unique<SqliteMotor>();
}

QString BeagyazottAdatbazis(const QString& mappa) {
    return SqliteMotor::AdatFajl(mappa);
}

bool AdatbazisFajl(const QString& relativNev) {
    const QString adatNev = QFileInfo(SqliteMotor::AdatFajl(QString())).fileName();
    return relativNev == adatNev ||
           relativNev.startsWith(adatNev + QLatin1Char('-')) // -journal, -wal, -shm
           || relativNev == MappaZar::FajlNev();
}

QString MotorUzenet(const QSqlError& hiba) {
    const MotorHelyzet h = SqliteHelyzet(hiba);
    return MotorHibaSzoveg(h == MotorHelyzet::Egyeb ? SzerverHelyzet(hiba) : h, MotorSzoveg(hiba));
}

std::unique_ptr<SorOlvaso> KozvetlenOlvaso(const QSqlQuery& q) {
    if (!q.boundValues().isEmpty() || q.lastQuery().isEmpty())
        return nullptr;
    if (sqlite3* h = SqliteKezelo(q.driver()))
        return SqliteOlvaso(h, q.lastQuery());
    if (PgKapcsolat(q.driver()) && !(q.isActive() && q.isForwardOnly()))
        return PgOlvaso(
            q.driver(), [](QSqlQuery& u, const QString& s) { return u.exec(s); }, q.lastQuery());
    return nullptr;
}
