// Times the revisions' work on a data folder: the superseded copies of the
// whole office and of the holder with the most of them (against the same
// statement in the sqlite3 tool, or psql on a server), and a new revision
// stored on one line and on fifty lines of a plan at once:
//   bench_revizio <data folder> [repeats=3] [--server "..."]
// The new revisions stay in the office: each run gives its lines new marks
// ("M" and the time of day), as a clerk would.

#include "app/terv/revizio.h"
#include "bench/meres.h"
#include "data/elavultpeldanyok.h"
#include "data/kapcsolat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QSqlQuery>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    BenchIroda iroda;
    if (!iroda.argumentumok(a, "bench_revizio", 3))
        return 2;
    const int ismetles = iroda.ismetles;
    Kapcsolat k;
    k.nyit(iroda.forras);

    // The superseded copies of the office, then of its busiest holder.
    QList<ElavultPeldanyok::Peldany> mind;
    const double irodaIdo = LegjobbIdo(ismetles, [&] { mind = ElavultPeldanyok::Olvas(k); });
    Meres(QStringLiteral("superseded copies of the office (%1)").arg(mind.size()), irodaIdo,
          iroda.eszkoz(),
          LegjobbIdo(ismetles, [&] { iroda.futtat(ElavultPeldanyok::Sql(false)); }));
    QMap<QString, int> birtokosonkent;
    for (const ElavultPeldanyok::Peldany& p : mind)
        ++birtokosonkent[p.kinek];
    QString legtobb;
    for (auto it = birtokosonkent.cbegin(); it != birtokosonkent.cend(); ++it)
        if (legtobb.isNull() || it.value() > birtokosonkent.value(legtobb))
            legtobb = it.key();
    if (!legtobb.isNull()) {
        qsizetype db = 0;
        const double ido =
            LegjobbIdo(ismetles, [&] { db = ElavultPeldanyok::Olvas(k, legtobb).size(); });
        Meres(QStringLiteral("superseded copies of one holder (%1)").arg(db), ido);
    }

    // A new revision on one line, and on fifty lines of one plan at once
    // (the plan with the most lines; fewer when no plan has fifty).
    QSqlQuery q = k.sql(QStringLiteral("SELECT terv, COUNT(*) FROM terv_sor GROUP BY terv "
                                       "ORDER BY COUNT(*) DESC, terv"));
    if (!q.next())
        return 0;
    const int terv = q.value(0).toInt();
    QList<int> otven;
    for (int s = 1; s <= qMin(50, q.value(1).toInt()); ++s)
        otven << s;
    int sorszam = 0;
    for (const QList<int>& sorok : {QList<int>{1}, otven}) {
        const double ido = LegjobbIdo(ismetles, [&] {
            Revizio::UjRevizio adat;
            adat.jel =
                QStringLiteral("M%1").arg(QTime::currentTime().msecsSinceStartOfDay() + ++sorszam);
            adat.datum = QDate::currentDate();
            adat.megjegyzes = QStringLiteral("Mérés");
            adat.felhasznalo = QStringLiteral("bench");
            Revizio::Uj(k, terv, sorok, adat, QDateTime::currentDateTime());
        });
        Meres(QStringLiteral("new revision stored on %1 line(s) of a plan").arg(sorok.size()), ido);
    }
    return 0;
}
