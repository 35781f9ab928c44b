/*
 * Proposes the next revision mark, stores new marks, reads a line's current mark and history, and
 * keeps history rows in step when lines are deleted and renumbered. Kovetkezo finds the run of
 * ASCII digits or letters at the end of a mark and counts it on through SzamotNovel or BetutNovel.
 * Uj checks every chosen line inside one transaction before it inserts history rows and updates
 * the marks. SorTorles moves history rows one key at a time.
 */
#include "app/terv/revizio.h"

#include "app/kiadas/kiadas.h"
#include "common/seged.h"
#include "data/elavultpeldanyok.h"
#include "data/ertekszoveg.h"
#include "data/kapcsolat.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace Revizio {

namespace {

bool Szamjegy(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool Betu(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// The number at the end of `jel` (from `eleje` on) counted on, its width
// kept at least.
QString SzamotNovel(const QString& jel, qsizetype eleje) {
    QString szam = jel.mid(eleje);
    // Digit by digit from the right: any length, no overflow.
    qsizetype i = szam.size() - 1;
    for (; i >= 0; --i) {
        if (szam.at(i) != QLatin1Char('9')) {
            // Only a non-9 digit is raised; each 9 passed turns to 0 and carries one place to the
            // left.
            szam[i] = QChar(szam.at(i).unicode() + 1);
            break;
        }
        szam[i] = QLatin1Char('0');
    }
    // Every digit was 9, so "99" has become "00" and gets a leading 1, giving "100".
    if (i < 0)
        szam.prepend(QLatin1Char('1'));
    return jel.left(eleje) + szam;
}

// The letters at the end of `jel` (from `eleje` on) counted on as
// spreadsheet columns: Z → AA, AZ → BA, each letter in its own case.
QString BetutNovel(const QString& jel, qsizetype eleje) {
    QString betuk = jel.mid(eleje);
    qsizetype i = betuk.size() - 1;
    for (; i >= 0; --i) {
        const QChar c = betuk.at(i);
        if (c != QLatin1Char('Z') && c != QLatin1Char('z')) {
            betuk[i] = QChar(c.unicode() + 1);
            break;
        }
        // Z wraps to A and z wraps to a, each keeping its case, and the carry goes to the letter
        // on the left.
        betuk[i] = c == QLatin1Char('Z') ? QLatin1Char('A') : QLatin1Char('a');
    }
    if (i < 0)
        betuk.prepend(betuk.at(0));
    return jel.left(eleje) + betuk;
}

QString SorSzoveg(int sor) {
    return QStringLiteral("%1").arg(sor, 2, 10, QLatin1Char('0'));
}

} // namespace

QString Kovetkezo(const QString& jel) {
    const QString j = jel.trimmed();
    if (j.isEmpty())
        return QStringLiteral("A");
    qsizetype eleje = j.size();
    QString uj;
    // Only ASCII digits and letters count, so "B/" or a mark ending in an accented letter leaves
    // uj empty.
    if (Szamjegy(j.back())) {
        // eleje walks back to the start of the trailing run; for "rev 3" it stops at the 3, so
        // "rev " is kept as it is.
        while (eleje > 0 && Szamjegy(j.at(eleje - 1)))
            --eleje;
        uj = SzamotNovel(j, eleje);
    } else if (Betu(j.back())) {
        while (eleje > 0 && Betu(j.at(eleje - 1)))
            --eleje;
        uj = BetutNovel(j, eleje);
    }
    // An empty uj passes this test, so a mark with no successor still returns empty.
    return uj.size() <= JelSzel ? uj : QString();
}

void Uj(Kapcsolat& k, int terv, const QList<int>& sorok, const UjRevizio& adat,
        const QDateTime& most) {
    const QString jel = adat.jel.trimmed();
    if (jel.isEmpty())
        throw RevizioElutasitva(QStringLiteral("Adja meg az új revízió jelét."));
    if (jel.size() > JelSzel)
        throw RevizioElutasitva(
            QStringLiteral("A revízió jele legfeljebb %1 karakter lehet.").arg(JelSzel));
    if (!adat.datum.isValid())
        throw RevizioElutasitva(QStringLiteral("Adja meg a revízió dátumát."));
    // Sorted and deduplicated, so [3, 1, 3] becomes [1, 3] and each line gets one history row.
    QList<int> l = sorok;
    std::sort(l.begin(), l.end());
    l.erase(std::unique(l.begin(), l.end()), l.end());
    if (l.isEmpty())
        throw RevizioElutasitva(QStringLiteral("Nincs kiválasztott sor."));
    const bool egy = l.size() == 1;
    QStringList szamok;
    // The IN list is built from integers, so only digits and commas reach the statement text.
    for (int sor : l)
        szamok << QString::number(sor);
    const QString soraiSql =
        QStringLiteral(" FROM terv_sor WHERE terv=:terv AND sor IN (%1)").arg(szamok.join(u','));
    const QString megjegyzes = Seged::KarakterEleje(adat.megjegyzes, MegjegyzesSzel);
    const QString felhasznalo = Seged::KarakterEleje(adat.felhasznalo, Sema::FelhasznaloSzelesseg);

    Tranzakcio t(k);
    // Every line is read, and held until the end, before anything is
    // written: a refusal stores nothing for any of them. The lines are read,
    // given their history rows and their marks by one statement each,
    // however many they are.
    QHash<int, QString> jelenlegi;
    QSqlQuery q = k.sql(k.sorZarral(QStringLiteral("SELECT sor, revizio") + soraiSql),
                        {{QStringLiteral("terv"), terv}});
    while (q.next())
        jelenlegi.insert(q.value(0).toInt(), q.value(1).toString());
    for (int sor : l) {
        // A single line is named plainly; with several lines, a refusal names its line with two
        // digits, as "A 05. sor".
        const QString nev =
            egy ? QStringLiteral("A sor") : QStringLiteral("A %1. sor").arg(SorSzoveg(sor));
        const auto it = jelenlegi.constFind(sor);
        if (it == jelenlegi.cend())
            throw RevizioElutasitva(nev + QStringLiteral(" időközben törlődött."));
        // This check runs for every line before the first write, so one refused line refuses the
        // whole set.
        if (!ElavultPeldanyok::Elavult(*it, jel))
            throw RevizioElutasitva(nev +
                                    QStringLiteral(" jelenlegi revíziója már „%1”.").arg(jel));
    }
    // Each history row takes terv and sor from the selected line's own row, and the rows are
    // inserted in line order.
    k.sql(QStringLiteral("INSERT INTO terv_sor_rev (terv, sor, revizio, datum, megjegyzes, "
                         "felhasznalo, rogzitve) SELECT terv, sor, :jel, :datum, :megj, :felh, "
                         ":most") +
              soraiSql + QStringLiteral(" ORDER BY sor"),
          {{QStringLiteral("terv"), terv},
           {QStringLiteral("jel"), jel},
           {QStringLiteral("datum"), DatumSzoveg(adat.datum)},
           {QStringLiteral("megj"), megjegyzes},
           {QStringLiteral("felh"), felhasznalo},
           {QStringLiteral("most"), DatumIdoSzoveg(most)}});
    k.sql(QStringLiteral("UPDATE terv_sor SET revizio=:jel WHERE terv=:terv AND sor IN (%1)")
              .arg(szamok.join(u',')),
          {{QStringLiteral("terv"), terv}, {QStringLiteral("jel"), jel}});
    // Reached only after every statement has run; a throw before this point leaves the transaction
    // unfinished.
    t.kesz();
}

QList<int> JeloltSorok(Kapcsolat& k, int terv) {
    QList<int> l;
    QSqlQuery q = k.sql(Kiadas::JeloltSorokSql(), {{QStringLiteral("pterv"), terv}});
    while (q.next())
        l << q.value(QStringLiteral("sor")).toInt();
    return l;
}

QString Jelenlegi(Kapcsolat& k, int terv, int sor) {
    QSqlQuery q =
        k.sql(QStringLiteral("SELECT revizio FROM terv_sor WHERE terv=:terv AND sor=:sor"),
              {{QStringLiteral("terv"), terv}, {QStringLiteral("sor"), sor}});
    // No row gives an empty string, the same result as a line with no mark.
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

QList<Bejegyzes> Tortenet(Kapcsolat& k, int terv, int sor) {
    QSqlQuery q = k.sql(QStringLiteral("SELECT terv_sor_rev, datum, revizio, megjegyzes, "
                                       "felhasznalo, rogzitve FROM terv_sor_rev WHERE "
                                       "terv=:terv AND sor=:sor ORDER BY terv_sor_rev DESC"),
                        {{QStringLiteral("terv"), terv}, {QStringLiteral("sor"), sor}});
    QList<Bejegyzes> l;
    while (q.next()) {
        Bejegyzes b;
        b.kulcs = q.value(0).toInt();
        // Only the date part is kept here; rogzitve keeps the full timestamp.
        b.datum = Ertek::DatumIdo(q.value(1)).date();
        b.revizio = q.value(2).toString().trimmed();
        b.megjegyzes = q.value(3).toString();
        b.felhasznalo = q.value(4).toString().trimmed();
        b.rogzitve = Ertek::DatumIdo(q.value(5));
        l << b;
    }
    return l;
}

namespace {
// Two line numbers the same (a line of older data may have none).
bool AzonosSzam(const QVariant& a, const QVariant& b) {
    // Null matches only null, so null against 0 is false and 3 against 3 is true.
    return a.isNull() == b.isNull() && (a.isNull() || a.toInt() == b.toInt());
}
} // namespace

void SorTorles(Kapcsolat& k, int terv, const QVariant& torolt,
               const QList<QPair<QVariant, int>>& ujSzam) {
    // Read first and moved row by row: a row is never taken for another
    // line's while the numbers move.
    QList<QPair<int, QVariant>> sorok;
    {
        // Every key and number is read before any change, so each later decision uses the numbers
        // as they were at the start.
        QSqlQuery q =
            k.sql(QStringLiteral("SELECT terv_sor_rev, sor FROM terv_sor_rev WHERE terv=:terv"),
                  {{QStringLiteral("terv"), terv}});
        while (q.next())
            sorok << qMakePair(q.value(0).toInt(), q.value(1));
    }
    for (const auto& [kulcs, sor] : sorok) {
        // A null torolt deletes the rows that have no line number.
        if (AzonosSzam(sor, torolt)) {
            k.sql(QStringLiteral("DELETE FROM terv_sor_rev WHERE terv_sor_rev=:kulcs"),
                  {{QStringLiteral("kulcs"), kulcs}});
            continue;
        }
        for (const auto& [regi, uj] : ujSzam) {
            if (!AzonosSzam(regi, sor))
                continue;
            // A row that already has its new number is not written.
            if (!AzonosSzam(sor, uj))
                k.sql(QStringLiteral("UPDATE terv_sor_rev SET sor=:sor WHERE terv_sor_rev=:kulcs"),
                      {{QStringLiteral("sor"), uj}, {QStringLiteral("kulcs"), kulcs}});
            break;
        }
    }
}

} // namespace Revizio
