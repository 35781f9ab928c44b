/*
 * Runs the main window's issue actions on the selected row of the line table. Each action that
 * works on a line first turns the row into its plan and line key. Its body then runs through
 * Futtat, which shows any refusal or engine error in an error box and reopens the line table
 * afterwards, so the grid shows what is stored even when an operation stopped halfway. Issue and
 * return read the line's stored state and refuse early through Ellenoriz. The dialogs opened from
 * here do the other writes.
 */
#include "app/kiadas/kiadasfolyamatok.h"

#include "app/kiadas/tfrm_csopkiad.h"
#include "app/kiadas/tfrm_elavultcsere.h"
#include "app/kiadas/tfrm_kodvissza.h"
#include "app/kiadas/tfrm_levkiad.h"
#include "common/seged.h"
#include "data/kapcsolat.h"
#include "data/tablamodell.h"

namespace {

// Shown when the row index falls outside the table, e.g. -1 when the plan has no line.
const QString NincsSor = QStringLiteral("A tervnek nincs kiválasztott sora.");

struct SorKulcs {
    int terv = 0, sor = 0;
};

// The key of the line in row `sor`; false (with the error box) without one.
bool Kulcs(TablaModell& tblSor, int sor, SorKulcs& kulcs, QWidget* szulo) {
    // A negative row or one past the end is refused before any cell is read, so ertek is never
    // asked for a missing row.
    if (sor < 0 || sor >= tblSor.rowCount()) {
        Seged::HibaAblak(NincsSor, szulo);
        return false;
    }
    kulcs.terv = Seged::VarEgesz(tblSor.ertek(sor, QStringLiteral("terv")));
    kulcs.sor = Seged::VarEgesz(tblSor.ertek(sor, QStringLiteral("sor")));
    return true;
}

// Runs an operation; refusals and engine errors end it with their message.
// The line table is read again in any case.
template <typename F> void Futtat(TablaModell& tblSor, QWidget* szulo, F&& fv) {
    try {
        fv();
    } catch (const KiadasElutasitva& h) {
        Seged::HibaAblak(h.uzenet(), szulo);
    } catch (const AdatbazisHiba& h) {
        Seged::HibaAblak(h.uzenet(), szulo);
    }
    // Runs outside the first try, so a refused or failed operation still refreshes the table; a
    // failed reopen gets the general error box.
    try {
        tblSor.megnyit();
    } catch (const AdatbazisHiba& h) {
        Seged::AltalanosHiba(h.uzenet(), szulo);
    }
}

} // namespace

void KiadasIndit(Kapcsolat& k, TablaModell& tblSor, int sor, KiadasFajta fajta, QWidget* szulo) {
    SorKulcs s;
    if (!Kulcs(tblSor, sor, s, szulo))
        return;
    Futtat(tblSor, szulo, [&] {
        // Ellenoriz throws before anything is written, so an issue of a kind already out is
        // refused without marking the line or opening the dialog.
        Kiadas::Ellenoriz(Kiadas::Allapot(k, s.terv, s.sor, fajta), fajta, true);
        if (fajta == KiadasFajta::Tervrajz)
            Kiadas::Jelol(k, s.terv, s.sor, true);
        // The dialog takes 0 for the drawing set and 1 for the correspondence.
        ShowLevKiad(k, s.terv, s.sor, fajta == KiadasFajta::Tervrajz ? 0 : 1, szulo);
    });
}

void Visszavetel(Kapcsolat& k, TablaModell& tblSor, int sor, KiadasFajta fajta, QWidget* szulo) {
    SorKulcs s;
    if (!Kulcs(tblSor, sor, s, szulo))
        return;
    Futtat(tblSor, szulo, [&] {
        Kiadas::Ellenoriz(Kiadas::Allapot(k, s.terv, s.sor, fajta), fajta, false);
        // The return is written only after the user confirms; declining still reopens the table
        // through Futtat.
        if (Seged::KerdesAblak(Mezok(fajta).kerdes, QStringLiteral("Megerősítés"), szulo))
            Kiadas::Visszavesz(k, s.terv, s.sor, fajta);
    });
}

void CsoportKiadas(Kapcsolat& k, TablaModell& tblSor, int terv, QWidget* szulo) {
    Futtat(tblSor, szulo, [&] { ShowCsopKiad(k, terv, szulo); });
}

void KodosVisszavetel(Kapcsolat& k, TablaModell& tblSor, QWidget* szulo) {
    Futtat(tblSor, szulo, [&] { ShowKodVissza(k, szulo); });
}

void ElavultCsereIndit(Kapcsolat& k, TablaModell& tblSor, int terv, QWidget* szulo) {
    // Zero or a negative plan means none is selected, and the exchange is not started.
    if (terv <= 0) {
        Seged::HibaAblak(QStringLiteral("Nincs kiválasztott terv."), szulo);
        return;
    }
    Futtat(tblSor, szulo, [&] { ShowElavultCsere(k, terv, {}, szulo); });
}

void KiadJelol(Kapcsolat& k, TablaModell& tblSor, int sor, QWidget* szulo) {
    SorKulcs s;
    if (!Kulcs(tblSor, sor, s, szulo))
        return;
    Futtat(tblSor, szulo, [&] { Kiadas::JelolValt(k, s.terv, s.sor); });
}
