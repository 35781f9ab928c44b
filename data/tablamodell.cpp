/*
 * Opens a table through a connection under its real name and reads it in key order or name order,
 * with the filter kept across reads. It finds rows by reading on in batches, and keeps edits
 * pending until ment() writes them. mentHaValtozatlan() first rereads the row locked, inside a
 * transaction, and stores only when the compared columns still match. Each engine call first runs
 * biztosit() on the connection, and failures go to its hiba(). Inserts record the engine's new
 * key.
 */
#include "data/tablamodell.h"

#include "data/kapcsolat.h"
#include "data/motor/motorok.h"

#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

TablaModell::TablaModell(Kapcsolat& kapcsolat, const QString& tabla, QObject* szulo)
    : QSqlTableModel(szulo, kapcsolat.db()), m_kapcsolat(kapcsolat) {
    // An empty result from tablaNev() means the connection knows no such table.
    const QString nev = kapcsolat.tablaNev(tabla);
    if (nev.isEmpty()) {
        // The message names the table without its extension, so "Terv.db" reports "no such table:
        // Terv".
        QString n = tabla;
        if (n.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive))
            n.chop(3);
        throw AdatbazisHiba(
            MotorHibaSzoveg(MotorHelyzet::NincsTabla, QStringLiteral("no such table: %1").arg(n)));
    }
    setTable(nev);
    // Edits stay pending until ment(), so mentHaValtozatlan() can check the row first and elvet()
    // can drop them.
    setEditStrategy(QSqlTableModel::OnManualSubmit);
    kulcsSorrend();
}

void TablaModell::kulcsSorrend() {
    const QSqlIndex pk = primaryKey();
    QStringList oszlopok;
    for (int i = 0; i < pk.count(); ++i)
        oszlopok << pk.fieldName(i);
    // With no primary key there is no ORDER BY clause at all, rather than an empty one.
    m_orderBy = oszlopok.isEmpty()
                    ? QString()
                    : QStringLiteral("ORDER BY ") + oszlopok.join(QStringLiteral(", "));
}

void TablaModell::nevSorrend(const QString& nevOszlop) {
    const QSqlIndex pk = primaryKey();
    // The engine's name-order expression comes first, then the key columns, so rows with equal
    // names still keep a fixed order.
    QStringList oszlopok{m_kapcsolat.motor().nevSorrend(nevOszlop)};
    for (int i = 0; i < pk.count(); ++i)
        oszlopok << pk.fieldName(i);
    m_orderBy = QStringLiteral("ORDER BY ") + oszlopok.join(QStringLiteral(", "));
}

// QSqlTableModel uses this when it builds the SELECT, so a new order takes effect at the next
// megnyit().
QString TablaModell::orderByClause() const {
    return m_orderBy;
}

void TablaModell::megnyit() {
    m_kapcsolat.biztosit();
    // A read that failed (the connection lost) leaves the model without the
    // table's columns, and every later read would fail for want of them:
    // they are taken anew.
    if (record().isEmpty()) {
        // setTable() clears the filter, so the filter is saved first and set again afterwards.
        const QString nev = tableName(), szuro = filter();
        setTable(nev);
        setFilter(szuro);
    }
    if (!select())
        m_kapcsolat.hiba(MotorUzenet(lastError()));
}

int TablaModell::oszlopIndex(const QString& oszlop) const {
    const int i = record().indexOf(oszlop);
    if (i < 0)
        throw AdatbazisHiba(MotorHibaSzoveg(MotorHelyzet::NincsOszlop,
                                            QStringLiteral("no such column: %1").arg(oszlop)));
    return i;
}

int TablaModell::elsoSor(const QString& oszlop, const std::function<bool(const QVariant&)>& illik) {
    const int o = oszlopIndex(oszlop);
    // rowCount() grows only as fetchMore() reads batches, so the loop reads on just as far as the
    // first match.
    for (int sor = 0;; ++sor) {
        if (sor >= rowCount()) {
            if (!canFetchMore())
                return -1;
            fetchMore();
            // A fetch that adds no rows ends the search; without this check the loop would never
            // stop.
            if (sor >= rowCount())
                return -1;
        }
        if (illik(data(index(sor, o))))
            return sor;
    }
}

int TablaModell::keres(const QString& oszlop, const QVariant& ertek) {
    const QString keresett = ertek.toString();
    return elsoSor(oszlop, [&](const QVariant& v) {
        // A null never matches, not even a null value. Values are compared as text, so the integer
        // 5 matches "5".
        return !v.isNull() && !ertek.isNull() && v.toString() == keresett;
    });
}

int TablaModell::keresEleje(const QString& oszlop, const QString& eleje) {
    return elsoSor(oszlop, [&](const QVariant& v) {
        // A null reads as empty text, so an empty `eleje` matches the first row.
        return v.toString().startsWith(eleje, Qt::CaseInsensitive);
    });
}

QVariant TablaModell::ertek(int sor, const QString& oszlop) const {
    const int o = oszlopIndex(oszlop);
    // A row out of range gives null, but an unknown column still throws, because oszlopIndex()
    // runs first.
    if (sor < 0 || sor >= rowCount())
        return {};
    return data(index(sor, o));
}

void TablaModell::beallit(int sor, const QString& oszlop, const QVariant& ertek) {
    setData(index(sor, oszlopIndex(oszlop)), ertek);
}

int TablaModell::uj() {
    // Every row is read first, so the new row is placed after the last row of the table and not
    // after the last batch read.
    while (canFetchMore())
        fetchMore();
    const int sor = rowCount();
    insertRow(sor);
    return sor;
}

void TablaModell::ment() {
    m_kapcsolat.biztosit();
    if (!submitAll())
        m_kapcsolat.hiba(MotorUzenet(lastError()));
}

QVariantList TablaModell::ertekek(int sor, const QStringList& oszlopok) const {
    QVariantList l;
    for (const QString& o : oszlopok)
        l << ertek(sor, o);
    return l;
}

void TablaModell::mentHaValtozatlan(int sor, const QStringList& oszlopok,
                                    const QVariantList& eredeti, const QString& uzenet) {
    Tranzakcio t(m_kapcsolat);
    // The key values as read, not as edited, so the row is found even when the pending edit
    // changes its key.
    const QSqlRecord kulcs = primaryValues(sor);
    QStringList feltetel;
    QVariantMap p;
    for (int i = 0; i < kulcs.count(); ++i) {
        const QString nev = QStringLiteral("k%1").arg(i);
        // A null key part cannot match "=", so it is tested with IS NULL. For example, the key (5,
        // 1) gives "terv=:k0 AND sor=:k1".
        if (kulcs.value(i).isNull()) {
            feltetel << kulcs.fieldName(i) + QStringLiteral(" IS NULL");
        } else {
            feltetel << kulcs.fieldName(i) + QStringLiteral("=:") + nev;
            p.insert(nev, kulcs.value(i));
        }
    }
    QSqlQuery q = m_kapcsolat.sql(
        m_kapcsolat.sorZarral(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                .arg(oszlopok.isEmpty() ? QStringLiteral("1") : oszlopok.join(QStringLiteral(", ")),
                     tableName(), feltetel.join(QStringLiteral(" AND ")))),
        p);
    if (!q.next())
        throw ElavultSor(uzenet);
    // A null and an empty text are the same to the dialogs that show them.
    const auto azonos = [](const QVariant& a, const QVariant& b) {
        if (a.isNull() || b.isNull())
            return a.toString().isEmpty() && b.toString().isEmpty();
        return a == b || a.toString() == b.toString();
    };
    for (int i = 0; i < oszlopok.size(); ++i)
        if (!azonos(q.value(i), eredeti.value(i)))
            throw ElavultSor(uzenet);
    // ment() stores every pending change of the model, not only those of row `sor`; kesz() is
    // reached only when the check and the store both succeeded.
    ment();
    t.kesz();
}

void TablaModell::elvet() {
    revertAll();
}

void TablaModell::torol(int sor) {
    m_kapcsolat.biztosit();
    // removeRow() only marks the deletion and submitAll() writes it. On failure the message is
    // read first, then the deletion is dropped so the row shows again.
    if (!removeRow(sor) || !submitAll()) {
        const QString uzenet = MotorUzenet(lastError());
        revertAll();
        m_kapcsolat.hiba(uzenet);
    }
}

bool TablaModell::insertRowIntoTable(const QSqlRecord& values) {
    const bool ok = QSqlTableModel::insertRowIntoTable(values);
    if (ok) {
        QSqlDatabase db = database();
        // Read right after the insert, on the model's own connection.
        m_utolsoKulcs = m_kapcsolat.motor().utolsoKulcs(db);
    }
    return ok;
}
