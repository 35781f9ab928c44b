// The result columns named as the statement writes them.

#include "data/motor/dialektus.h"
#include "data/motor/sqlbonto.h"

#include <QRegularExpression>

namespace Dialektus {
namespace {

// The first select list of a query: where it begins and ends; false for
// other statements.
bool valasztasiLista(const QString& sql, qsizetype& eleje, qsizetype& vege) {
    const QList<SqlBonto::Szo> szavak = SqlBonto::FelsoSzavak(sql);
    if (szavak.isEmpty() || szavak.first().nagy != QLatin1String("SELECT"))
        return false;
    eleje = szavak.first().hely + szavak.first().hossz;
    vege = -1;
    for (qsizetype j = 1; j < szavak.size(); ++j) {
        const QString& sz = szavak.at(j).nagy;
        if (j == 1 && (sz == QLatin1String("DISTINCT") || sz == QLatin1String("ALL"))) {
            eleje = szavak.at(j).hely + szavak.at(j).hossz;
            continue;
        }
        if (sz == QLatin1String("FROM") || sz == QLatin1String("UNION") ||
            sz == QLatin1String("INTERSECT") || sz == QLatin1String("EXCEPT") ||
            sz == QLatin1String("WHERE") || sz == QLatin1String("ORDER") ||
            sz == QLatin1String("GROUP") || sz == QLatin1String("LIMIT")) {
            vege = szavak.at(j).hely;
            break;
        }
    }
    // Without any of those words, to the closing semicolon or the end.
    if (vege < 0) {
        vege = sql.size();
        const qsizetype pv = sql.indexOf(QLatin1Char(';'), eleje);
        if (pv >= 0 && sql.mid(pv + 1).trimmed().isEmpty())
            vege = pv;
    }
    return true;
}

} // namespace

QString OszlopCimkek(const QString& sql) {
    // Only a query is read word by word (a long INSERT is not).
    if (!sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        return sql;
    qsizetype eleje = 0, vege = 0;
    if (!valasztasiLista(sql, eleje, vege))
        return sql;
    static const QRegularExpression oszlopMinta(
        QStringLiteral(R"(^\s*(?:\w+\s*\.\s*)?([A-Za-z_]\w*)\s*$)"));
    QString eredmeny = sql;
    const QList<SqlBonto::Darab> elemek = SqlBonto::Vesszoknel(sql, eleje, vege);
    // From the last column back, so that the earlier places stay valid.
    for (qsizetype i = elemek.size() - 1; i >= 0; --i) {
        const auto& [hely, elem] = elemek.at(i);
        const auto m = oszlopMinta.match(elem);
        if (!m.hasMatch() || m.captured(1) == m.captured(1).toLower())
            continue;
        eredmeny.insert(hely + m.capturedEnd(1), QStringLiteral(" AS \"%1\"").arg(m.captured(1)));
    }
    return eredmeny;
}

} // namespace Dialektus
