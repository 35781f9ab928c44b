#include "data/motor/sqlbonto.h"

namespace SqlBonto {

qsizetype Kihagy(const QString& sql, qsizetype i, bool* megjegyzes) {
    const qsizetype n = sql.size();
    const QChar c = sql.at(i);
    if (megjegyzes)
        *megjegyzes = false;
    if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
        const qsizetype j = sql.indexOf(c == u'[' ? QChar(u']') : c, i + 1);
        return j < 0 ? n : j + 1;
    }
    if (c == u'$') {
        qsizetype j = i + 1;
        while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_'))
            ++j;
        if (j < n && sql.at(j) == u'$') {
            const QString jel = sql.mid(i, j + 1 - i);
            const qsizetype vege = sql.indexOf(jel, j + 1);
            if (vege >= 0)
                return vege + jel.size();
        }
        return i;
    }
    const bool sor = c == u'-' && i + 1 < n && sql.at(i + 1) == u'-';
    const bool blokk = c == u'/' && i + 1 < n && sql.at(i + 1) == u'*';
    if (megjegyzes)
        *megjegyzes = sor || blokk;
    if (sor) {
        const qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
        return j < 0 ? n : j;
    }
    if (blokk) {
        const qsizetype vege = sql.indexOf(QStringLiteral("*/"), i + 2);
        return vege < 0 ? n : vege + 2;
    }
    return i;
}

bool SzoEleje(QChar c) {
    return c.isLetter() || c == u'_';
}

qsizetype SzoVege(const QString& sql, qsizetype i) {
    const qsizetype n = sql.size();
    while (i < n && (sql.at(i).isLetterOrNumber() || sql.at(i) == u'_'))
        ++i;
    return i;
}

QList<Szo> FelsoSzavak(const QString& sql) {
    QList<Szo> szavak;
    int melyseg = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql.at(i);
        if (const qsizetype utana = Kihagy(sql, i); utana != i) {
            i = utana;
        } else if (c == u'(') {
            ++melyseg;
            ++i;
        } else if (c == u')') {
            --melyseg;
            ++i;
        } else if (SzoEleje(c)) {
            const qsizetype j = SzoVege(sql, i);
            if (melyseg == 0)
                szavak.append({i, j - i, sql.mid(i, j - i).toUpper()});
            i = j;
        } else {
            ++i;
        }
    }
    return szavak;
}

QString SzavakCserelve(const QString& sql,
                       const std::function<QString(const SzoKornyezet&)>& csere) {
    QString ki;
    ki.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    QString elozo;
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql.at(i);
        if (const qsizetype utana = Kihagy(sql, i); utana != i) {
            ki += sql.mid(i, utana - i);
            i = utana;
        } else if (SzoEleje(c)) {
            const qsizetype j = SzoVege(sql, i);
            SzoKornyezet szo{sql.mid(i, j - i), QString(), elozo, false};
            szo.nagy = szo.szo.toUpper();
            qsizetype k = j;
            while (k < n && sql.at(k).isSpace())
                ++k;
            szo.fuggveny = k < n && sql.at(k) == u'(';
            ki += csere(szo);
            elozo = szo.nagy;
            i = j;
        } else {
            ki += c;
            ++i;
        }
    }
    return ki;
}

QList<Darab> Vesszoknel(const QString& sql, qsizetype eleje, qsizetype vege) {
    QList<Darab> darabok;
    int melyseg = 0;
    qsizetype kezd = eleje;
    for (qsizetype i = eleje; i < vege; ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            const qsizetype j = sql.indexOf(c, i + 1);
            i = j < 0 || j >= vege ? vege - 1 : j;
        } else if (c == u'(') {
            ++melyseg;
        } else if (c == u')') {
            --melyseg;
        } else if (c == u',' && melyseg == 0) {
            darabok.append({kezd, sql.mid(kezd, i - kezd)});
            kezd = i + 1;
        }
    }
    darabok.append({kezd, sql.mid(kezd, vege - kezd)});
    return darabok;
}

int UtasitasSzam(const QString& sql) {
    int db = 0;
    bool tartalom = false;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql.at(i);
        bool megjegyzes = false;
        if (const qsizetype j = Kihagy(sql, i, &megjegyzes); j != i) {
            tartalom = tartalom || !megjegyzes;
            i = j;
        } else if (c == u';') {
            if (tartalom)
                ++db;
            tartalom = false;
            ++i;
        } else {
            if (!c.isSpace())
                tartalom = true;
            ++i;
        }
    }
    return db + (tartalom ? 1 : 0);
}

} // namespace SqlBonto
