/*
 * Implements the plan register's window-free operations on the "terv" and "terv_sor" tables. These
 * are the master-data reference table, the drop-down lists read by SQL, the defaults of a new plan
 * row, filter marking, and line numbering. Line deletion runs inside one Tranzakcio in a fixed
 * order: it reads the issue log's records, deletes the line, renumbers the rest in stored order,
 * then passes the old-to-new number pairs to Kiadas and Revizio. The helpers sorFeltetel and
 * sorszamotAt share one rule: a null line number matches "sor IS NULL" and binds no :psor
 * parameter.
 */
#include "app/terv/tervmuveletek.h"

#include "app/kiadas/kiadas.h"
#include "app/terv/revizio.h"
#include "common/seged.h"
#include "data/kapcsolat.h"
#include "data/tablamodell.h"

#include <QSqlQuery>

namespace {

// "sor=:psor", or "sor IS NULL" for a line without number (old data).
QString sorFeltetel(const QVariant& sor) {
    // Callers must insert "psor" into the parameters only when `sor` is not null, because the IS
    // NULL form has no placeholder to bind.
    return sor.isNull() ? QStringLiteral("sor IS NULL") : QStringLiteral("sor=:psor");
}

// Sets the number of plan `terv`'s line numbered `regi` to `uj`. A null `regi` matches the rows
// whose sor IS NULL.
void sorszamotAt(Kapcsolat& k, int terv, const QVariant& regi, int uj) {
    QVariantMap p{{QStringLiteral("pterv"), terv}, {QStringLiteral("puj"), uj}};
    if (!regi.isNull())
        p.insert(QStringLiteral("psor"), regi);
    k.sql(QStringLiteral("UPDATE terv_sor SET sor=:puj WHERE terv=:pterv AND ") + sorFeltetel(regi),
          p);
}

} // namespace

// ------------------------------------------------------------ master lists

const QList<TervHivatkozas>& TervHivatkozasok() {
    // Built once on the first call. Tfrm_Szerkeszt pairs its drop-downs and pick buttons with
    // these entries by position, so the order must not change.
    static const QList<TervHivatkozas> h{
        {TorzsFajta::Ugyfel, QStringLiteral("Ugyfel"), false},
        {TorzsFajta::Tipus, QStringLiteral("Tipus"), false},
        {TorzsFajta::Tervezo, QStringLiteral("tervezo"), true},
        {TorzsFajta::Szakag, QStringLiteral("szakag"), true},
        {TorzsFajta::Tervfajta, QStringLiteral("tervfajta"), true},
        {TorzsFajta::Tervszakasz, QStringLiteral("tervszakasz"), true},
    };
    return h;
}

const TervHivatkozas& TervHivatkozasa(TorzsFajta fajta) {
    for (const TervHivatkozas& h : TervHivatkozasok())
        if (h.fajta == fajta)
            return h;
    // Reached only for a fajta that none of the six entries carries.
    throw PelvanoHiba(QStringLiteral("unknown master list"));
}

QList<TorzsTetel> TorzsTetelek(Kapcsolat& k, const TervHivatkozas& h) {
    const TorzsLeiras& t = Torzs(h.fajta);
    // A name-ordered list sorts by the engine's collation of the name column, with the key as
    // tie-breaker for equal names. Other lists sort by key alone.
    const QString sorrend =
        h.nevSorrendben ? k.motor().nevSorrend(t.nevOszlop) + QStringLiteral(", ") + t.kulcsOszlop
                        : t.kulcsOszlop;
    // Table and column names come from TorzsLeiras and are spliced into the text, not bound as
    // parameters.
    QSqlQuery q = k.lekerdez(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %4")
                                 .arg(t.kulcsOszlop, t.nevOszlop, t.tabla, sorrend));
    QList<TorzsTetel> l;
    while (q.next())
        l.append({Seged::VarEgesz(q.value(0)), Seged::VarSzoveg(q.value(1))});
    return l;
}

// ------------------------------------------------------------ plans

int UjTervSor(TablaModell& tbl, const QDate& ma) {
    const int sor = tbl.uj();
    tbl.beallit(sor, QStringLiteral("Levelezes"), QStringLiteral("N"));
    tbl.beallit(sor, QStringLiteral("datum"), DatumSzoveg(ma));
    tbl.beallit(sor, QStringLiteral("szur"), QStringLiteral("N"));
    return sor;
}

QDate TervDatuma(const QVariant& datum, const QDate& ma) {
    // Only the first ten characters are parsed, so a stored value with a time part after the date
    // still yields its date. A null or unparsable value falls back to `ma`.
    const QDate d = QDate::fromString(Seged::VarSzoveg(datum).left(10), Qt::ISODate);
    return d.isValid() ? d : ma;
}

void SzuresJelol(Kapcsolat& k, const QString& feltetel, const QString& jel) {
    QString idezett = jel;
    // Single quotes are doubled so `jel` fits inside the SQL literal; for example O'K becomes
    // 'O''K'. `feltetel` is spliced unchanged.
    idezett.replace(QLatin1Char('\''), QStringLiteral("''"));
    k.sql(QStringLiteral("UPDATE terv SET szur='%1' WHERE %2;").arg(idezett, feltetel));
}

void SzuresMegszuntet(Kapcsolat& k) {
    k.sql(QStringLiteral("UPDATE terv SET szur='N';"));
}

// ------------------------------------------------------------ lines

int KovetkezoSorszam(Kapcsolat& k, int terv) {
    QSqlQuery q =
        k.sql(QStringLiteral("SELECT MAX(sor) AS maxsor FROM terv_sor WHERE terv=:pterv;"),
              {{QStringLiteral("pterv"), terv}});
    // MAX returns one row even for a plan without lines, holding a null.
    const int maxsor = q.next() ? Seged::VarEgesz(q.value(QStringLiteral("maxsor"))) : 0;
    // Releases the result set before the caller runs further statements on the connection.
    q.finish();
    return maxsor + 1;
}

int UjSor(Kapcsolat& k, TablaModell& tblSor, int terv) {
    // Counts stored rows only, so rows added to `tblSor` but not yet stored do not raise the
    // number.
    const int sorszam = KovetkezoSorszam(k, terv);
    const int sor = tblSor.uj();
    tblSor.beallit(sor, QStringLiteral("terv"), terv);
    tblSor.beallit(sor, QStringLiteral("sor"), sorszam);
    tblSor.beallit(sor, QStringLiteral("lbent"), QStringLiteral("I"));
    tblSor.beallit(sor, QStringLiteral("tbent"), QStringLiteral("I"));
    return sor;
}

void SorTorlesSzamozassal(Kapcsolat& k, int terv, const QVariant& sor, const QDate& ma) {
    // Every statement up to t.kesz() belongs to this transaction; an exception thrown before that
    // point leaves kesz uncalled.
    Tranzakcio t(k);
    // The issue log's open records with their lines, before the numbers move.
    const QList<Kiadas::SorRekordja> rekordok = Kiadas::SorokRekordjai(k, terv);
    QVariantMap p{{QStringLiteral("pterv"), terv}};
    if (!sor.isNull())
        p.insert(QStringLiteral("psor"), sor);
    // A null `sor` deletes the plan's lines stored without a number.
    k.sql(QStringLiteral("DELETE FROM terv_sor WHERE terv=:pterv AND ") + sorFeltetel(sor), p);

    // The remaining numbers in the order of the line table.
    QList<QVariant> szamok;
    {
        // The inner scope ends this query before the UPDATEs below run.
        QSqlQuery q =
            k.sql(QStringLiteral("SELECT sor FROM terv_sor WHERE terv=:pterv ORDER BY sor"),
                  {{QStringLiteral("pterv"), terv}});
        while (q.next())
            szamok << q.value(0);
    }
    const int n = int(szamok.size());
    // Maps each remaining line's old value (possibly null) to its final position. It is built
    // before any renumbering and handed to Kiadas and Revizio.
    QList<QPair<QVariant, int>> ujSzam;
    for (int j = 0; j < n; ++j)
        ujSzam << qMakePair(szamok[j], j + 1);

    // Numbered in ascending order, line j takes j + 1, which a later line
    // holds only when that line's number lies in 1 .. its own position: never
    // for numbers 1 and above without duplicates, but possible with old data
    // that holds lines numbered 0 or below, or without number. Then every
    // line first moves above all numbers, so that the key (terv, sor) stays
    // unique at every step.
    bool utkozhet = false;
    // Starting at n keeps the temporary numbers legnagyobb + j + 1 above every stored number and
    // every final number 1 .. n. Example: remaining 0, 1, 3 gives n = 3; at j = 1 the value 1 lies
    // in 1 .. 1, so the lines go first to 4, 5, 6, then to 1, 2, 3.
    int legnagyobb = n;
    for (int j = 0; j < n; ++j) {
        if (szamok[j].isNull())
            continue;
        const int v = szamok[j].toInt();
        legnagyobb = qMax(legnagyobb, v);
        if (v >= 1 && v <= j)
            utkozhet = true;
    }
    if (utkozhet) {
        for (int j = 0; j < n; ++j) {
            // From here `szamok` holds the temporary numbers, so the second pass renames from
            // them.
            sorszamotAt(k, terv, szamok[j], legnagyobb + j + 1);
            szamok[j] = legnagyobb + j + 1;
        }
    }
    for (int j = 0; j < n; ++j) {
        if (!szamok[j].isNull() && szamok[j].toInt() == j + 1)
            continue;
        sorszamotAt(k, terv, szamok[j], j + 1);
    }
    // `rekordok` was read before the delete, so it still names the old numbers.
    Kiadas::SorTorlesNaplo(k, rekordok, sor, ujSzam, ma);
    Revizio::SorTorles(k, terv, sor, ujSzam);
    t.kesz();
}
