/*
 * Turns a raw engine value into a QVariant, and picks a reader that reruns a query's text straight
 * through the SQLite or PostgreSQL engine instead of through Qt, or none.
 */
#include "sorolvaso.h"

#include "pgbelso.h"
#include "sqlitebelso.h"

#include <QSqlQuery>

QVariant NyersErtek::valtozo() const {
    switch (fajta) {
    case Fajta::Null:
        return {};
    case Fajta::Egesz:
        return QVariant(egesz);
    case Fajta::Tort:
        return QVariant(tort);
    case Fajta::Szoveg:
        return QVariant(QString::fromUtf8(adat, hossz));
    case Fajta::Bajtok:
        return QVariant(QByteArray(adat, hossz));
    case Fajta::Ertek:
        return ertek ? *ertek : QVariant();
    }
    return {};
}

std::unique_ptr<SorOlvaso> KozvetlenOlvaso(const QSqlQuery& q) {
    // Only a query with text and no bound values can be run again from its text alone.
    if (!q.boundValues().isEmpty() || q.lastQuery().isEmpty())
        return nullptr;
    if (sqlite3* h = SqliteKezelo(q.driver()))
        return SqliteOlvaso(h, q.lastQuery());
    if (PgKapcsolat(q.driver()) && !(q.isActive() && q.isForwardOnly()))
        return PgOlvaso(
            q.driver(), [](QSqlQuery& u, const QString& s) { return u.exec(s); }, q.lastQuery());
    return nullptr;
}
