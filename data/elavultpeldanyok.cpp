/*
 * Finds the copies of plan rows that were handed out and are still out, whose recorded revision no
 * longer matches the row's current revision. Revisions are compared after trailing whitespace is
 * removed, both in C++ (Jel) and in SQL (ElteroSql), so both sides agree. Olvas runs the query,
 * filters by recipient and returns the copies sorted.
 */
#include "data/elavultpeldanyok.h"

#include "data/ertekszoveg.h"
#include "data/kapcsolat.h"
#include "data/motor/nevsor.h"

#include <QSqlQuery>

#include <algorithm>

namespace ElavultPeldanyok {

QString Jel(const QString& s) {
    // Only trailing whitespace is removed: "B  " equals "B", but " B" does not.
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

bool Elavult(const QString& kiadott, const QString& jelenlegi) {
    return Jel(kiadott) != Jel(jelenlegi);
}

QString ElteroSql(const QString& kiadott, const QString& jelenlegi) {
    // COALESCE makes NULL equal to the empty text, which matches Jel applied to an empty value.
    return QStringLiteral("COALESCE(RTRIM(%1), '') <> COALESCE(RTRIM(%2), '')")
        .arg(kiadott, jelenlegi);
}

QString Sql(bool tervSzerint) {
    return QStringLiteral(
               "SELECT k.tervkiad, k.terv, k.sor, t.Tervszam, s.rajzszam, k.kinek, s.tkiadva, "
               "k.engedelyezo, k.dat_kiad, k.revizio, s.revizio "
               "FROM tervkiad k JOIN terv_sor s ON s.terv = k.terv AND s.sor = k.sor "
               "JOIN terv t ON t.Terv = k.terv "
               "WHERE k.kint = 'I' AND k.ezterv = 'T' AND s.tbent = 'N' AND %1%2")
        .arg(ElteroSql(QStringLiteral("k.revizio"), QStringLiteral("s.revizio")),
             tervSzerint ? QStringLiteral(" AND k.terv = :terv") : QString());
}

QList<Peldany> Olvas(Kapcsolat& k, const QString& kinek, int terv) {
    QVariantMap p;
    // terv == 0 means every plan; the :terv condition and its parameter are added only otherwise.
    if (terv != 0)
        p.insert(QStringLiteral("terv"), terv);
    const QString kit = kinek.trimmed();
    QList<Peldany> l;
    QSqlQuery q = k.lekerdez(Sql(terv != 0), p);
    while (q.next()) {
        Peldany e;
        e.kinek = q.value(5).toString().trimmed();
        // When the copy has no recipient, the row's tkiadva column is used instead.
        if (e.kinek.isEmpty())
            e.kinek = q.value(6).toString().trimmed();
        // The recipient filter runs here rather than in SQL, because it compares the fallback
        // value too; an empty kinek keeps everyone.
        if (!kit.isEmpty() && e.kinek != kit)
            continue;
        e.kulcs = q.value(0).toInt();
        e.terv = q.value(1).toInt();
        e.sor = q.value(2).toInt();
        e.tervszam = q.value(3).toString();
        e.rajzszam = q.value(4).toString();
        e.engedelyezo = q.value(7).toString();
        e.kiadva = Ertek::DatumIdo(q.value(8)).date();
        e.kiadottRevizio = Jel(q.value(9).toString());
        e.jelenlegiRevizio = Jel(q.value(10).toString());
        l << e;
    }
    std::sort(l.begin(), l.end(), [](const Peldany& a, const Peldany& b) {
        // Nevsor::Hasonlit decides first; exact text comparison breaks ties between names it
        // treats as equal, then plan number, row and key give a total order.
        if (const int c = Nevsor::Hasonlit(a.kinek, b.kinek); c != 0)
            return c < 0;
        if (a.kinek != b.kinek)
            return a.kinek < b.kinek;
        if (a.tervszam != b.tervszam)
            return a.tervszam < b.tervszam;
        return a.sor != b.sor ? a.sor < b.sor : a.kulcs < b.kulcs;
    });
    return l;
}

} // namespace ElavultPeldanyok
