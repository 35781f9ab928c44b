/*
 * Builds the parts every report page shares, in mm: it reads the one owner record and appends
 * title box, owner box and footer items to a band. Fejlec and Lablec put these together into
 * complete header and footer bands.
 */
#include "reports/oldalkeret.h"

#include "data/kapcsolat.h"

#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

namespace Oldalkeret {

using Riport::Betu;
using Riport::Elem;
using Riport::Sav;

// Only the first row is read, with values taken by their position in the select list; with no row
// the fields stay empty.
Tulajdonos TulajdonosOlvas(Kapcsolat& k) {
    QSqlQuery q = k.sql(QStringLiteral("SELECT tulajdonos, varos, cim, telefon FROM tulajdonos"));
    Tulajdonos t;
    if (q.next()) {
        t.nev = q.value(0).toString();
        t.varos = q.value(1).toString();
        t.cim = q.value(2).toString();
        t.telefon = q.value(3).toString();
    }
    return t;
}

void TulajdonosDoboz(Sav& sav, const Tulajdonos& t, const TulajdonosHely& hely) {
    const double jobb = Riport::SavSzelesseg;
    // The owner texts span from the box line's left edge to the band's right edge and are
    // right-aligned within it.
    const double szel = jobb - TulajdonosVonalBal;
    const Betu nevBetu = Riport::TahomaFelkover(10);
    const Betu betu{QStringLiteral("Arial"), 10, false, false};
    sav.elemek << Elem::Vonal(TulajdonosVonalBal, hely.vonalFent, TulajdonosVonalHossz)
               << Elem::Szoveg(TulajdonosVonalBal, hely.nev, szel, t.nev, nevBetu, Qt::AlignRight)
               << Elem::Szoveg(TulajdonosVonalBal, hely.varos, szel, t.varos, betu, Qt::AlignRight)
               << Elem::Szoveg(TulajdonosVonalBal, hely.cim, szel, t.cim, betu, Qt::AlignRight)
               << Elem::Szoveg(TulajdonosVonalBal, hely.telefon, szel, t.telefon, betu,
                               Qt::AlignRight)
               << Elem::Vonal(TulajdonosVonalBal, hely.vonalLent, TulajdonosVonalHossz);
}

void CimDoboz(Sav& sav, const QString& cim, const Betu& betu, double vonalHossz, double vonalFent,
              double vonalLent) {
    Elem szoveg = Elem::Szoveg(0, 1.3, 120, cim, betu);
    // The title's height is its point size in mm plus 30 percent: Tahoma 16 gives 16 × 25.4 / 72 ≈
    // 5.64 mm, then about 7.34 mm.
    szoveg.mag = betu.meret * 25.4 / 72.0 * 1.3;
    sav.elemek << Elem::Vonal(0, vonalFent, vonalHossz) << szoveg
               << Elem::Vonal(0, vonalLent, vonalHossz);
}

Sav Fejlec(double magassag, const QString& cim, double cimVonal, double cimVonalLent,
           const Tulajdonos& t, const TulajdonosHely& hely) {
    Sav s;
    s.fajta = Riport::SavFajta::Fejlec;
    s.magassag = magassag;
    s.ezustAlul = Riport::VekonyVonal;
    CimDoboz(s, cim, Riport::TahomaFelkover(16), cimVonal, 0.0, cimVonalLent);
    TulajdonosDoboz(s, t, hely);
    return s;
}

void LablecElemek(Sav& s, const QString& riportCim, const QString& azonosito, double fent,
                  const QDateTime& nyomtatva) {
    const Betu b{QStringLiteral("Courier New"), 8, false, false};
    const double w = Riport::SavSzelesseg;
    // The right column is 90 mm wide and ends at the band's right edge.
    const double jobbSzel = 90;
    const double jobbBal = w - jobbSzel;
    Elem oldal = Elem::Szoveg(0, fent + 8, 50, QStringLiteral("oldal: "), b);
    // FestElem appends the page number to this text, giving for example "oldal: 3".
    oldal.oldalszam = true;
    // Rows at fent, fent + 4 and fent + 8; the web address is a 60 mm box centred on the band's
    // middle.
    s.elemek << Elem::Szoveg(0, fent, 60, ProgramCim, b)
             << Elem::Szoveg(jobbBal, fent, jobbSzel,
                             QLocale().toString(nyomtatva, QLocale::ShortFormat), b, Qt::AlignRight)
             << Elem::Szoveg(jobbBal, fent + 4, jobbSzel, riportCim, b, Qt::AlignRight) << oldal
             << Elem::Szoveg(w / 2 - 30, fent + 8, 60, KeszitoWeb, b, Qt::AlignHCenter)
             << Elem::Szoveg(w - 50, fent + 8, 50, azonosito, b, Qt::AlignRight);
}

Sav Lablec(const QString& riportCim, const QString& azonosito, const QDateTime& nyomtatva) {
    Sav s;
    s.fajta = Riport::SavFajta::Lablec;
    s.magassag = 14.6;
    s.ezustFelul = Riport::VekonyVonal;
    // Rows start 1.3 mm below the silver top line, so the third row sits at 9.3 mm, inside the
    // 14.6 mm height.
    LablecElemek(s, riportCim, azonosito, 1.3, nyomtatva);
    return s;
}

} // namespace Oldalkeret
