/*
 * Takes over a folder of old .db tables into a new embedded database and reports how many records
 * each table gave. Tablak lists the tables and Szukseges asks for a take-over only when there is
 * no embedded database yet. Vegrehajt builds the whole database in a temporary file inside one
 * transaction: ParadoxTabla reads each table and TablaAtvetel creates and fills it. Only a
 * finished build is renamed to the target, and Osszegzes turns the per-table counts into the
 * closing message.
 */
#include "maint/atvetel.h"

#include "data/kapcsolat.h"
#include "data/motor/motorok.h"
#include "data/sema/sema.h"
#include "maint/kijelzo.h"
#include "maint/paradoxtabla.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using PF = ParadoxTabla::Fajta;

// The declared type of a column the schema does not know.
QString SajatTipus(const ParadoxTabla::Mezo& m) {
    // Logikai becomes INTEGER because SajatErtek stores booleans as 0 or 1.
    switch (m.fajta) {
    case PF::Szoveg:
        return QStringLiteral("CHAR(%1)").arg(m.hossz);
    case PF::Datum:
        return QStringLiteral("DATE");
    case PF::DatumIdo:
        return QStringLiteral("TIMESTAMP");
    case PF::Ido:
        return QStringLiteral("CHAR(8)");
    case PF::Egesz:
    case PF::Logikai:
        return QStringLiteral("INTEGER");
    case PF::Tort:
        return QStringLiteral("REAL");
    case PF::Memo:
        return QStringLiteral("TEXT");
    case PF::Bajtok:
        return QStringLiteral("BLOB");
    }
    return {};
}

// A value as the column of the schema stores it.
QVariant SemaErtek(const QVariant& v, Sema::Tipus t) {
    // A null stays null whatever the column type, so empty fields arrive as NULL.
    if (v.isNull())
        return v;
    switch (t) {
    case Sema::Tipus::AutoInc:
    case Sema::Tipus::Egesz:
        // A boolean becomes 0 or 1; anything else is read as a 64-bit integer.
        return v.typeId() == QMetaType::Bool ? QVariant(qint64(v.toBool()))
                                             : QVariant(v.toLongLong());
    case Sema::Tipus::Datum:
        // Keeps the first ten characters, which is the date part of a longer text.
        return v.toString().left(10);
    case Sema::Tipus::DatumIdo: {
        const QString s = v.toString();
        // A bare ten-character date gets a midnight time, so the column always holds a full
        // timestamp.
        return s.size() == 10 ? s + QStringLiteral(" 00:00:00") : s;
    }
    default:
        // In text and other columns, booleans are written as "I" or "N".
        return v.typeId() == QMetaType::Bool
                   ? QVariant(v.toBool() ? QStringLiteral("I") : QStringLiteral("N"))
                   : QVariant(v.toString());
    }
}

// A column the schema does not know only has booleans changed to 0 or 1, matching the INTEGER that
// SajatTipus declares.
QVariant SajatErtek(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool)
        return qint64(v.toBool());
    return v;
}

// One table into the new database; returns its records.
int TablaAtvetel(Kapcsolat& k, const QString& fajl, const ParadoxTabla& t) {
    // The table name is the file name without its suffix, looked up in the schema.
    const QString alap = QFileInfo(fajl).completeBaseName();
    const Sema::Tabla* sema = Sema::TablaNevvel(alap);
    const QString tabla = sema ? sema->nev : alap;

    // The columns: the schema's name and type where it knows the field.
    QList<const Sema::Oszlop*> semaOszlopok;
    QStringList nevek, definiciok;
    QString autoInc;
    // Fields match schema columns ignoring case; if several match, the last one wins. semaOszlopok
    // stays in the same order as t.mezok, so insert values are bound by position.
    for (const ParadoxTabla::Mezo& m : t.mezok) {
        const Sema::Oszlop* o = nullptr;
        if (sema)
            for (const Sema::Oszlop& so : sema->oszlopok)
                if (so.nev.compare(m.nev, Qt::CaseInsensitive) == 0)
                    o = &so;
        semaOszlopok << o;
        const QString nev = o ? o->nev : m.nev;
        nevek << nev;
        if (o && o->tipus == Sema::Tipus::AutoInc)
            autoInc = nev;
        // Schema column names are used as they stand, while unknown names go through SqlNev.
        definiciok << (o ? nev + QLatin1Char(' ') + Sema::TipusSql(*o)
                         : SqlNev(nev) + QLatin1Char(' ') + SajatTipus(m));
    }
    if (sema) {
        // The schema's key when the table has all of its columns (an AUTOINC
        // column is the key by itself).
        bool mind = true;
        for (const QString& kulcs : sema->kulcs)
            mind = mind && nevek.contains(kulcs, Qt::CaseInsensitive);
        // For example, with the key {"terv"} and terv an AUTOINC column, no PRIMARY KEY clause is
        // added because the column type already makes it the key.
        if (mind && !(sema->kulcs.size() == 1 && sema->kulcs.first() == autoInc))
            definiciok
                << QStringLiteral("PRIMARY KEY (%1)").arg(sema->kulcs.join(QLatin1Char(',')));
    }
    k.sql(QStringLiteral("CREATE TABLE %1 (%2)")
              .arg(sema ? tabla : SqlNev(tabla), definiciok.join(QStringLiteral(", "))));

    QStringList jelek, oszlopok;
    for (const QString& n : nevek) {
        oszlopok << SqlNev(n);
        jelek << QStringLiteral("?");
    }
    QSqlQuery q(k.db());
    if (!q.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(SqlNev(tabla), oszlopok.join(QLatin1Char(',')), jelek.join(QLatin1Char(',')))))
        throw AdatbazisHiba(MotorUzenet(q.lastError()));
    // The highest AUTOINC value inserted, used afterwards to set the key counter.
    qint64 legnagyobb = 0;
    for (const QVector<QVariant>& sor : t.sorok) {
        // Each row must hold no more values than t.mezok has fields, because semaOszlopok is
        // indexed by position.
        for (qsizetype i = 0; i < sor.size(); ++i) {
            const Sema::Oszlop* o = semaOszlopok.at(i);
            const QVariant v = o ? SemaErtek(sor.at(i), o->tipus) : SajatErtek(sor.at(i));
            q.bindValue(int(i), v);
            if (o && o->nev == autoInc)
                legnagyobb = qMax(legnagyobb, v.toLongLong());
        }
        if (!q.exec())
            throw AdatbazisHiba(MotorUzenet(q.lastError()));
    }
    // Keys are never given again: the counter goes past the highest key and
    // past the old table's own counter.
    if (!autoInc.isEmpty())
        k.kulcsSzamlalo(tabla, qMax(legnagyobb, t.autoinc - 1));
    // The count is the number of rows read from the old table.
    return int(t.sorok.size());
}

} // namespace

QStringList Atvetel::Tablak(const QString& mappa) {
    QStringList t;
    // Files are sorted by name ignoring case, and the suffix test also ignores case, so both
    // "x.DB" and "x.db" count.
    for (const QFileInfo& f : QDir(mappa).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (f.suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) == 0)
            t << f.fileName();
    return t;
}

bool Atvetel::Szukseges(const QString& mappa) {
    // A take-over is needed only while no embedded database exists and the folder holds at least
    // one .db file.
    return !QFileInfo::exists(BeagyazottAdatbazis(mappa)) && !Tablak(mappa).isEmpty();
}

QList<QPair<QString, int>> Atvetel::Vegrehajt(const QString& mappa, Kijelzo& kijelzo) {
    const QStringList tablak = Tablak(mappa);
    const QString cel = BeagyazottAdatbazis(mappa);
    // The build goes into a side file, so the target only appears once it is complete.
    const QString ideiglenes = cel + QStringLiteral(".atvetel");
    auto takarit = [&] {
        QFile::remove(ideiglenes);
        QFile::remove(ideiglenes + QStringLiteral("-journal"));
    };
    // Leftovers of an earlier run that was cut off are removed first.
    takarit();
    QList<QPair<QString, int>> darabok;
    QString fajl;
    try {
        Kapcsolat k(QStringLiteral("Pelvano_Atvetel"));
        k.letrehoz(ideiglenes);
        k.tranzakcioKezd();
        kijelzo.maximum(int(tablak.size()) + 1);
        for (const QString& f : tablak) {
            // fajl names the table in an error message; it is cleared after the loop, so errors at
            // commit or close carry no table name.
            fajl = f;
            kijelzo.lepes();
            kijelzo.allapot(QStringLiteral("Átvétel: ") + f);
            const ParadoxTabla t = ParadoxTabla::Olvas(QDir(mappa).filePath(f));
            // Only the file name is passed, because TablaAtvetel uses just its base name.
            darabok.append({f, TablaAtvetel(k, f, t)});
        }
        fajl.clear();
        k.tranzakcioVege();
        k.zar();
    } catch (const PelvanoHiba& h) {
        takarit();
        kijelzo.alaphelyzet();
        kijelzo.allapot(QString());
        throw PelvanoHiba(QStringLiteral("Hiba az átvétel közben:\r\n") +
                          (fajl.isEmpty() ? QString() : fajl + QStringLiteral(": ")) + h.uzenet());
    }
    // The rename is refused if the target has appeared in the meantime, and the side file is then
    // removed.
    if (QFileInfo::exists(cel) || !QFile::rename(ideiglenes, cel)) {
        takarit();
        throw PelvanoHiba(QStringLiteral("Hiba az átvétel közben:\r\n") + cel);
    }
    kijelzo.alaphelyzet();
    kijelzo.allapot(QString());
    return darabok;
}

QString Atvetel::Osszegzes(const QList<QPair<QString, int>>& darabok) {
    QStringList sorok{QStringLiteral("A régi adatbázis átvétele kész. Átvett rekordok:")};
    for (const auto& [fajl, db] : darabok)
        sorok << QStringLiteral("%1: %2").arg(fajl).arg(db);
    return sorok.join(QStringLiteral("\r\n"));
}
