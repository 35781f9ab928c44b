#pragma once

// What is out now, by holder: every drawing set and every bundle of
// correspondence whose line says it is out, with its open log record (the
// newest of its kind for the line), grouped by holder in Hungarian name
// order, each with the days it has been out and, for a drawing set, the
// revision it went out as against the line's current one (superseded:
// ElavultPeldanyok).

#include "data/kiadotttetel.h"

#include <QDate>
#include <QList>
#include <QString>

class Kapcsolat;

namespace Kintlevosegek {

// The days out from which an item is overdue, when Pelvano.ini says nothing
// ([Kintlevoseg] Napok).
constexpr int AlapKuszob = 30;

struct Tetel : KiadottTetel {
    int napok = 0;       // days out until the day asked
    bool lejart = false; // out for more days than the threshold
    // A drawing set's revisions (empty for correspondence): as it went out,
    // the line's now, and whether the copy is superseded.
    QString kiadottRevizio;
    QString jelenlegiRevizio;
    bool elavult = false;
};

struct Birtokos {
    QString nev;
    QList<Tetel> tetelek; // the longest out first
    int leghosszabb = 0;  // the most days an item of this holder is out
    int elavult = 0;      // the superseded copies among the items

    // "<name> — <n> tétel, a leghosszabb <days> napja kint", and when the
    // holder has superseded copies ", ebből <k> ELAVULT".
    QString cim() const;
};

// The holders of everything out on day `nap`, items over `kuszob` days
// marked overdue. Throws AdatbazisHiba.
QList<Birtokos> Olvas(Kapcsolat& k, const QDate& nap, int kuszob);

// The superseded items of the holders, each holder's count and longest time
// out counted over them; the holders without any left out.
QList<Birtokos> CsakElavult(const QList<Birtokos>& birtokosok);

} // namespace Kintlevosegek
