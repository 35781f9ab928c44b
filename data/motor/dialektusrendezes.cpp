// The outermost ORDER BY of a query: its text items in the Hungarian order
// of names, its nulls where the embedded engine puts them.

#include "data/motor/dialektus.h"
#include "data/motor/sqlbonto.h"
#include "data/sema/sema.h"

#include <QRegularExpression>

namespace Dialektus {
namespace {

using SqlBonto::Darab;
using SqlBonto::Szo;

// The outermost ORDER BY of a query: where its items begin and end.
struct Rendezes {
    QList<Szo> szavak;
    qsizetype rendez = -1; // the word ORDER among the words
    qsizetype eleje = 0, vege = 0;
    bool osszetett = false; // UNION, INTERSECT, EXCEPT
};

// False for other statements (and for a view or trigger, which keeps no
// function of a connection).
bool RendezesKeres(const QString& sql, Rendezes& r) {
    // Most statements order nothing: they are not read word by word.
    if (!sql.contains(QLatin1String("ORDER"), Qt::CaseInsensitive))
        return false;
    r.szavak = SqlBonto::FelsoSzavak(sql);
    const QList<Szo>& szavak = r.szavak;
    if (szavak.isEmpty() || (szavak.first().nagy != QLatin1String("SELECT") &&
                             szavak.first().nagy != QLatin1String("WITH")))
        return false;
    for (const Szo& s : szavak)
        r.osszetett = r.osszetett || s.nagy == QLatin1String("UNION") ||
                      s.nagy == QLatin1String("INTERSECT") || s.nagy == QLatin1String("EXCEPT");
    for (qsizetype i = 0; i + 1 < szavak.size(); ++i)
        if (szavak.at(i).nagy == QLatin1String("ORDER") && szavak.at(i + 1).nagy == u"BY")
            r.rendez = i;
    if (r.rendez < 0)
        return false;
    // The clause runs to LIMIT, OFFSET, the closing semicolon or the end.
    r.eleje = szavak.at(r.rendez + 1).hely + 2;
    r.vege = sql.size();
    for (qsizetype i = r.rendez + 2; i < szavak.size(); ++i)
        if (szavak.at(i).nagy == QLatin1String("LIMIT") ||
            szavak.at(i).nagy == QLatin1String("OFFSET")) {
            r.vege = szavak.at(i).hely;
            break;
        }
    const qsizetype pontosvesszo = sql.indexOf(QLatin1Char(';'), r.eleje);
    if (pontosvesszo >= 0 && pontosvesszo < r.vege &&
        sql.mid(pontosvesszo + 1, r.vege - pontosvesszo - 1).trimmed().isEmpty())
        r.vege = pontosvesszo;
    return true;
}

// Whether the expression names a text column of the schema: "t.c" a column
// of the table t, "c" a column that is text in every table that has it.
bool szovegOszlop(const QString& kifejezes) {
    static const QRegularExpression nevMinta(
        QStringLiteral(R"re(^\s*(?:"?(\w+)"?\s*\.\s*)?"?(\w+)"?\s*$)re"));
    const auto m = nevMinta.match(kifejezes);
    if (!m.hasMatch())
        return false;
    const auto szoveg = [](const Sema::Oszlop& o) {
        return o.tipus == Sema::Tipus::Szoveg || o.tipus == Sema::Tipus::Memo;
    };
    const QString oszlop = m.captured(2);
    if (const Sema::Tabla* t = m.captured(1).isEmpty() ? nullptr : Sema::TablaNevvel(m.captured(1)))
        for (const Sema::Oszlop& o : t->oszlopok)
            if (o.nev.compare(oszlop, Qt::CaseInsensitive) == 0)
                return szoveg(o);
    bool talalt = false;
    for (const Sema::Tabla& t : Sema::Tablak())
        for (const Sema::Oszlop& o : t.oszlopok)
            if (o.nev.compare(oszlop, Qt::CaseInsensitive) == 0) {
                if (!szoveg(o))
                    return false;
                talalt = true;
            }
    return talalt;
}

// The select list before the ORDER BY (of its first SELECT), for the items
// that name a column by its place.
QList<Darab> valasztottak(const QString& sql, const Rendezes& r) {
    const QList<Szo>& szavak = r.szavak;
    for (qsizetype i = 0; i < r.rendez; ++i) {
        if (szavak.at(i).nagy != QLatin1String("SELECT"))
            continue;
        qsizetype listaEleje = szavak.at(i).hely + szavak.at(i).hossz;
        if (i + 1 < r.rendez &&
            (szavak.at(i + 1).nagy == QLatin1String("DISTINCT") || szavak.at(i + 1).nagy == u"ALL"))
            listaEleje = szavak.at(i + 1).hely + szavak.at(i + 1).hossz;
        for (qsizetype j = i + 1; j < r.rendez; ++j)
            if (szavak.at(j).nagy == QLatin1String("FROM"))
                return SqlBonto::Vesszoknel(sql, listaEleje, szavak.at(j).hely);
        return {};
    }
    return {};
}

// Whether an item's expression (without its direction) orders by a text
// column of the schema: named directly, or by its place in the select list
// (where "expression AS alias" names the expression).
bool szovegSzerint(const QString& kifejezes, const QList<Darab>& lista, bool helySzerint) {
    if (kifejezes.trimmed().isEmpty())
        return false;
    if (!helySzerint)
        return szovegOszlop(kifejezes);
    const int sorszam = kifejezes.trimmed().toInt();
    if (sorszam < 1 || sorszam > lista.size())
        return false;
    const QString& valasztott = lista.at(sorszam - 1).szoveg;
    if (szovegOszlop(valasztott))
        return true;
    static const QRegularExpression alias(QStringLiteral(R"(^(.*?)\s+(?:AS\s+)?"?\w+"?\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    const auto a = alias.match(valasztott);
    return a.hasMatch() && szovegOszlop(a.captured(1));
}

} // namespace

QString MagyarSorrend(const QString& sql, const QString& kulcsFuggveny, const QString& utotag) {
    Rendezes r;
    if (!RendezesKeres(sql, r))
        return sql;
    const QList<Darab> lista = valasztottak(sql, r);
    // An item: its expression, then its direction and NULLS clause.
    static const QRegularExpression vegMinta(
        QStringLiteral(R"(^(.*?)(\s+(?:ASC|DESC)\b.*|\s+NULLS\s+(?:FIRST|LAST)\b.*)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression collate(QStringLiteral(R"(\bCOLLATE\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression helyMinta(QStringLiteral(R"(^\s*(\d+)\s*$)"));
    QString eredmeny = sql;
    const QList<Darab> elemek = SqlBonto::Vesszoknel(sql, r.eleje, r.vege);
    // From the last item back, so that the earlier places stay valid.
    for (qsizetype i = elemek.size() - 1; i >= 0; --i) {
        const auto& [hely, elem] = elemek.at(i);
        if (elem.contains(collate))
            continue;
        const auto m = vegMinta.match(elem);
        const QString kifejezes = m.captured(1);
        const bool helySzerint = helyMinta.match(kifejezes).hasMatch();
        if (!szovegSzerint(kifejezes, lista, helySzerint))
            continue;
        if (helySzerint || r.osszetett || kulcsFuggveny.isEmpty()) {
            eredmeny.insert(hely + m.capturedEnd(1), utotag);
        } else {
            const QString tiszta = kifejezes.trimmed();
            const qsizetype kezd = hely + m.capturedStart(1) + kifejezes.indexOf(tiszta);
            eredmeny.replace(kezd, tiszta.size(),
                             kulcsFuggveny + QLatin1Char('(') + tiszta + QLatin1Char(')'));
        }
    }
    return eredmeny;
}

QString NullElol(const QString& sql) {
    Rendezes r;
    if (!RendezesKeres(sql, r))
        return sql;
    static const QRegularExpression nulls(QStringLiteral(R"(\bNULLS\s+(?:FIRST|LAST)\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression desc(QStringLiteral(R"(\bDESC\s*$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString eredmeny = sql;
    const QList<Darab> elemek = SqlBonto::Vesszoknel(sql, r.eleje, r.vege);
    for (qsizetype i = elemek.size() - 1; i >= 0; --i) {
        const auto& [hely, elem] = elemek.at(i);
        if (elem.trimmed().isEmpty() || elem.contains(nulls))
            continue;
        const QString tiszta = elem.trimmed();
        const qsizetype vegHely = hely + elem.indexOf(tiszta) + tiszta.size();
        eredmeny.insert(vegHely, tiszta.contains(desc) ? QStringLiteral(" NULLS LAST")
                                                       : QStringLiteral(" NULLS FIRST"));
    }
    return eredmeny;
}

} // namespace Dialektus
