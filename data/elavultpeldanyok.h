#pragma once

// Superseded copies: drawing sets out with someone whose revision is no
// longer the line's. A copy is superseded when its log record is out
// (`kint` 'I'), its line's drawing set is out, and the revision the copy
// went out as differs from the line's current revision (no revision and an
// empty one are the same, trailing spaces do not count). Correspondence has
// no revision and is never superseded.

#include <QDate>
#include <QList>
#include <QString>

class Kapcsolat;

namespace ElavultPeldanyok {

// A revision mark as the rule compares it: trailing spaces dropped.
QString Jel(const QString& s);

// Whether a copy issued at revision `kiadott` is superseded by the line's
// `jelenlegi` one, by the rule above.
bool Elavult(const QString& kiadott, const QString& jelenlegi);

// The same as a condition of the local SQL over two text expressions.
QString ElteroSql(const QString& kiadott, const QString& jelenlegi);

struct Peldany {
    int kulcs = 0; // the log record's key
    int terv = 0;
    int sor = 0;
    QString tervszam;
    QString rajzszam;
    QString kinek; // as the log names the holder, else as the line does
    QString engedelyezo;
    QDate kiadva;
    QString kiadottRevizio;
    QString jelenlegiRevizio;
};

// The superseded copies of the whole office; of one holder when `kinek` is
// not empty (the name as the outstanding items show it: trimmed); of one
// plan when `terv` is not 0. In the Hungarian order of the holders' names,
// then by plan number and line. One query over the open records of the log
// (an index holds them). Throws AdatbazisHiba.
QList<Peldany> Olvas(Kapcsolat& k, const QString& kinek = {}, int terv = 0);

// The query Olvas reads (parameter :terv when `terv` is not 0).
QString Sql(bool tervSzerint);

} // namespace ElavultPeldanyok
