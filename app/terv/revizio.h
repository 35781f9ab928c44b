#pragma once

// The revisions of a plan line: the proposal for the next mark, a new
// revision given to one line or to every line marked for issue at once, and
// a line's history. The line keeps its current mark (`terv_sor.revizio`),
// the history every mark ever given (`terv_sor_rev`), a mark perhaps more
// than once (A, B, back to A). The history follows its line when lines are
// deleted and renumbered (SorTorles, inside the deletion's transaction).

#include "common/hiba.h"
#include "data/sema/sema.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class Kapcsolat;

namespace Revizio {

constexpr int JelSzel = Sema::RevizioSzelesseg;
constexpr int MegjegyzesSzel = 255;

// A new revision refused (no mark, too long, the line's mark already, a
// line gone); the message is the one for the user.
class RevizioElutasitva : public PelvanoHiba {
public:
    using PelvanoHiba::PelvanoHiba;
};

// The proposal for the mark after `jel` (spaces around it not counting):
// a mark ending in digits counts that number on, its zero padding kept
// ("01" → "02", "09" → "10", "99" → "100", "P9" → "P10", "rev 3" →
// "rev 4"); one ending in letters counts its last run of letters on as a
// spreadsheet names its columns, in the case of the letters ("A" → "B",
// "Z" → "AA", "AZ" → "BA", "a" → "b"); no mark gives "A". A mark ending in
// anything else ("A-", "B/", "É") has no obvious successor: empty, and the
// user types the mark. Empty also when the proposal would not fit JelSzel
// characters.
QString Kovetkezo(const QString& jel);

// What the user gives for a new revision.
struct UjRevizio {
    QString jel;
    QDate datum;
    QString megjegyzes;
    QString felhasznalo; // the Pelvano user recording it
};

// Gives lines `sorok` of plan `terv` the revision `adat` in one
// transaction: one history row per line (recorded at `most`) and the
// line's mark. The mark is trimmed; refused (RevizioElutasitva, nothing
// stored for any line) when it is empty or longer than JelSzel, when the
// date is not valid, when no line is given, when a line is gone or its
// mark is the same already. The note and the user are cut to their
// widths. Engine errors throw AdatbazisHiba (nothing stored then).
void Uj(Kapcsolat& k, int terv, const QList<int>& sorok, const UjRevizio& adat,
        const QDateTime& most = QDateTime::currentDateTime());

// The lines of plan `terv` marked for issue (`kiadni` 'I'), in line order:
// the lines a revision of every marked line goes to.
QList<int> JeloltSorok(Kapcsolat& k, int terv);

// The line's current mark (empty: none recorded, or no such line).
QString Jelenlegi(Kapcsolat& k, int terv, int sor);

// One row of a line's history.
struct Bejegyzes {
    int kulcs = 0;
    QDate datum;
    QString revizio;
    QString megjegyzes;
    QString felhasznalo;
    QDateTime rogzitve;
};
// The history of a line, the latest recorded first (its first row is the
// line's current mark). Throws AdatbazisHiba.
QList<Bejegyzes> Tortenet(Kapcsolat& k, int terv, int sor);

// What deleting the line numbered `torolt` of plan `terv` does to the
// history, inside the deletion's transaction, before or after the lines'
// numbers move: the deleted line's rows go, every other line's rows take
// the line's new number (`ujSzam`: each remaining line's old number with its
// new one). Rows of no line keep their numbers.
void SorTorles(Kapcsolat& k, int terv, const QVariant& torolt,
               const QList<QPair<QVariant, int>>& ujSzam);

} // namespace Revizio
