/*
 * Builds the detailed search's SQL as text. The plan register's query loses its last line, and an
 * OR of LIKE tests over the searched columns takes its place, ANDed with a test on the plan's
 * lines when a revision is given. Values go in as quoted literals with single quotes doubled, not
 * as bound parameters.
 */
#include "app/lekerdezes/keres.h"

#include "data/tervlista.h"

#include <QLocale>

namespace Keres {

const QStringList& Oszlopok() {
    static const QStringList o{"tervszam",   "cim",           "helyszin",       "tervjel",
                               "tipus_nev",  "ugyfel_nev",    "kapcstarto",     "tervezo_nev",
                               "szakag_nev", "tervfajta_nev", "tervszakasz_nev"};
    return o;
}

QString Minta(const QString& szoveg) {
    // Example: "ab'c" gives '%AB''C%'.
    QString m = QLatin1Char('%') + QLocale().toUpper(szoveg) + QLatin1Char('%');
    m.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + m + QLatin1Char('\'');
}

QString RevizioMinta(const QString& revizio) {
    QString m = QLocale().toUpper(revizio.trimmed());
    m.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + m + QLatin1Char('\'');
}

QStringList Sql(const QString& szoveg, const QString& revizio) {
    QStringList sorok = TervLista::Sql(QString());
    // The last line is dropped and the search adds its own ORDER BY after the condition.
    sorok.removeLast();
    const QString minta = Minta(szoveg);
    QStringList feltetelek;
    for (const QString& o : Oszlopok())
        feltetelek << QStringLiteral("(UPPER(%1) LIKE %2)").arg(o, minta);
    QString feltetel = feltetelek.join(QLatin1String(" OR "));
    if (!revizio.trimmed().isEmpty()) {
        const QString sorban =
            QStringLiteral("EXISTS (SELECT 1 FROM terv_sor rs WHERE rs.terv = terv.terv AND "
                           "UPPER(RTRIM(rs.revizio)) LIKE %1)")
                .arg(RevizioMinta(revizio));
        // An empty text leaves only the revision test; otherwise the OR group is put in
        // parentheses so the AND applies to all of it.
        feltetel = szoveg.isEmpty() ? sorban : QStringLiteral("(%1) AND %2").arg(feltetel, sorban);
    }
    sorok << QStringLiteral("WHERE ") + feltetel << QStringLiteral("ORDER BY terv.tervszam;");
    return sorok;
}

} // namespace Keres
