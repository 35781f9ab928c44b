#include "app/terv/tervfolyamatok.h"

#include "app/kiadas/kiadas.h"
#include "app/terv/revizio.h"
#include "app/terv/tervmuveletek.h"
#include "app/terv/tfrm_sorszerkeszt.h"
#include "app/terv/tfrm_szerkeszt.h"
#include "app/terv/tfrm_ujrevizio.h"
#include "common/parbeszed.h"
#include "common/seged.h"
#include "data/kapcsolat.h"
#include "data/tablamodell.h"

#include <QSqlQuery>

namespace {

const QString TorlesKerdes = QStringLiteral("Valóban töröljem a sort?");
const QString TorlesCim = QStringLiteral("Megerősítés");
const QString NincsTerv = QStringLiteral("Nincs kiválasztott terv.");
const QString NincsSor = QStringLiteral("Nincs kiválasztott sor.");
const QString TervTorlodott = QStringLiteral("A terv időközben törlődött.");

const QString Megmaradt = QStringLiteral(
    "Az ablak adatai megmaradtak: másolja ki, amire szüksége van, majd zárja be az ablakot a "
    "Mégsem gombbal.");
const QString TervElavult =
    QStringLiteral("A tervet időközben egy másik munkaállomás törölte; a módosítás nem került "
                   "tárolásra.\r\n") +
    Megmaradt;
const QString SorElavult =
    QStringLiteral("A sort időközben egy másik munkaállomás törölte vagy módosította; a "
                   "módosítás nem került tárolásra.\r\n") +
    Megmaradt + QStringLiteral(" A sort újra megnyitva a tárolt adatait látja.");

// The fields of a line that its dialog shows.
const QStringList SorMezok{
    QStringLiteral("reszmuvelet"), QStringLiteral("rajzszam"), QStringLiteral("pausz"),
    QStringLiteral("irata4"),      QStringLiteral("irata5"),   QStringLiteral("megjegyzes"),
    QStringLiteral("dat_tkiad"),   QStringLiteral("tkiadva"),  QStringLiteral("tbent"),
    QStringLiteral("dat_lkiad"),   QStringLiteral("lkiadva"),  QStringLiteral("lbent")};

// The store behind a dialog's OK: true closes the dialog. A row changed
// meanwhile is told in an error box over the dialog, which stays open; an
// engine error closes it, kept for the caller to show once the dialog is
// gone.
struct Tarolas {
    QString hiba;         // an engine error, shown once the dialog is gone
    bool elavult = false; // the record was found changed or gone
};

bool Tarol(QWidget* dlg, Tarolas& t, const std::function<void()>& tarol) {
    try {
        tarol();
        return true;
    } catch (const ElavultSor& e) {
        t.elavult = true;
        Seged::HibaAblak(e.uzenet(), dlg);
        return false;
    } catch (const AdatbazisHiba& e) {
        t.hiba = e.uzenet();
        return true;
    }
}

// The plan table opened on the one plan `terv`; nothing for 0.
void tervetNyit(TablaModell& tbl, int terv) {
    tbl.setFilter(terv == 0 ? QStringLiteral("0=1") : QStringLiteral("Terv=%1").arg(terv));
    tbl.megnyit();
}

} // namespace

int TervSzerkesztes(Kapcsolat& k, int aktualisTerv, bool uj, const TorzsValaszto& valaszto,
                    QWidget* szulo) {
    try {
        const QDate ma = QDate::currentDate();
        const bool meglevo = !uj && aktualisTerv != 0;
        TablaModell tbl(k, QStringLiteral("terv.db"));
        tervetNyit(tbl, meglevo ? aktualisTerv : 0);
        int sor;
        if (meglevo) {
            sor = tbl.keres(QStringLiteral("Terv"), aktualisTerv);
            if (sor < 0) { // deleted at another workstation since the list was read
                Seged::HibaAblak(TervTorlodott, szulo);
                return aktualisTerv;
            }
        } else {
            sor = UjTervSor(tbl, ma);
        }

        bool ok = false;
        Tarolas t;
        {
            Tfrm_Szerkeszt dlg(k, tbl, sor, valaszto, szulo);
            dlg.setDatum(TervDatuma(tbl.ertek(sor, QStringLiteral("datum")), ma));
            // A store is a commit with full sync: on disk, and seen by every
            // other workstation, when it returns. A plan deleted meanwhile
            // keeps the dialog open with what was typed.
            Parbeszed::OkElott(&dlg, dlg.btnOK, [&] {
                tbl.beallit(sor, QStringLiteral("datum"), DatumSzoveg(dlg.datum()));
                dlg.atad();
                return Tarol(&dlg, t, [&] {
                    if (meglevo)
                        tbl.mentHaValtozatlan(sor, {}, {}, TervElavult);
                    else
                        tbl.ment();
                });
            });
            ok = dlg.exec() == QDialog::Accepted;
        }
        if (!ok || !t.hiba.isEmpty()) {
            tbl.elvet();
            if (!t.hiba.isEmpty())
                Seged::AltalanosHiba(t.hiba, szulo);
            return aktualisTerv;
        }
        return meglevo ? aktualisTerv : int(tbl.utolsoKulcs());
    } catch (const AdatbazisHiba& e) {
        // The table and the dialog are gone with their scope: nothing stays
        // half-edited.
        Seged::AltalanosHiba(e.uzenet(), szulo);
        return aktualisTerv;
    }
}

bool TervTorles(Kapcsolat& k, int aktualisTerv, QWidget* szulo) {
    if (!Seged::KerdesAblak(TorlesKerdes, TorlesCim, szulo))
        return false;
    if (aktualisTerv == 0)
        return true;
    try {
        TablaModell tbl(k, QStringLiteral("terv.db"));
        tervetNyit(tbl, aktualisTerv);
        const int sor = tbl.keres(QStringLiteral("Terv"), aktualisTerv);
        if (sor >= 0)
            tbl.torol(sor);
    } catch (const AdatbazisHiba& e) {
        Seged::AltalanosHiba(e.uzenet(), szulo);
    }
    return true;
}

int SorSzerkesztes(Kapcsolat& k, TablaModell& tblSor, int aktualisSor, bool uj, int terv,
                   QWidget* szulo) {
    if (uj && terv == 0) {
        Seged::HibaAblak(NincsTerv, szulo);
        return aktualisSor;
    }
    if (!uj && (aktualisSor < 0 || aktualisSor >= tblSor.rowCount())) {
        Seged::HibaAblak(NincsSor, szulo);
        return aktualisSor;
    }
    try {
        const int sor = uj ? UjSor(k, tblSor, terv) : aktualisSor;
        const QVariant sorszam = tblSor.ertek(sor, QStringLiteral("sor"));
        // What the dialog shows of the line as it was read: the store goes
        // only into that line.
        const QVariantList eredeti = tblSor.ertekek(sor, SorMezok);
        // A new line has no history yet.
        const QList<Revizio::Bejegyzes> tortenet =
            uj ? QList<Revizio::Bejegyzes>()
               : Revizio::Tortenet(k, Seged::VarEgesz(tblSor.ertek(sor, QStringLiteral("terv"))),
                                   Seged::VarEgesz(sorszam));
        bool ok = false;
        Tarolas t;
        {
            Tfrm_SorSzerkeszt dlg(tblSor, sor, szulo);
            dlg.setTortenet(tortenet);
            Parbeszed::OkElott(&dlg, dlg.btnOK, [&] {
                dlg.atad();
                return Tarol(&dlg, t, [&] {
                    if (uj)
                        tblSor.ment();
                    else
                        tblSor.mentHaValtozatlan(sor, SorMezok, eredeti, SorElavult);
                });
            });
            ok = dlg.exec() == QDialog::Accepted;
        }
        if (!ok || !t.hiba.isEmpty()) {
            tblSor.elvet(); // a new line goes without using its number
            if (!t.hiba.isEmpty())
                Seged::AltalanosHiba(t.hiba, szulo);
            if (!t.elavult)
                return aktualisSor;
            // The lines as they are stored now, so that the line opened
            // again shows what another workstation left.
            tblSor.megnyit();
            const int most = tblSor.keres(QStringLiteral("sor"), sorszam);
            return most >= 0 ? most : qMin(aktualisSor, tblSor.rowCount() - 1);
        }
        return tblSor.keres(QStringLiteral("sor"), sorszam);
    } catch (const AdatbazisHiba& e) {
        tblSor.elvet();
        Seged::AltalanosHiba(e.uzenet(), szulo);
        return aktualisSor;
    }
}

bool SorTorles(Kapcsolat& k, TablaModell& tblSor, int aktualisSor, QWidget* szulo) {
    const bool vanSor = aktualisSor >= 0 && aktualisSor < tblSor.rowCount();
    const int terv =
        vanSor ? Seged::VarEgesz(tblSor.ertek(aktualisSor, QStringLiteral("terv"))) : 0;
    const QVariant sor = vanSor ? tblSor.ertek(aktualisSor, QStringLiteral("sor")) : QVariant();
    bool torolve = false;
    try {
        // Paper that is out is named before the line goes: its issue is
        // closed with the line.
        const QString kint = vanSor ? Kiadas::KintLevoSzoveg(k, terv, sor) : QString();
        const QString kerdes = kint.isEmpty()
                                   ? TorlesKerdes
                                   : kint +
                                         QStringLiteral("\r\nHa törli a sort, a napló a mai nappal "
                                                        "visszavettnek jegyzi.\r\n") +
                                         TorlesKerdes;
        if (!Seged::KerdesAblak(kerdes, TorlesCim, szulo))
            return false;
        if (!vanSor) {
            Seged::HibaAblak(NincsSor, szulo);
            return false;
        }
        SorTorlesSzamozassal(k, terv, sor);
        torolve = true;
    } catch (const AdatbazisHiba& e) {
        Seged::AltalanosHiba(e.uzenet(), szulo);
    }
    try {
        tblSor.megnyit();
    } catch (const AdatbazisHiba& e) {
        Seged::AltalanosHiba(e.uzenet(), szulo);
    }
    return torolve;
}

bool UjRevizioAdas(Kapcsolat& k, TablaModell& tblSor, int aktualisSor, const QString& felhasznalo,
                   QWidget* szulo) {
    if (aktualisSor < 0 || aktualisSor >= tblSor.rowCount()) {
        Seged::HibaAblak(NincsSor, szulo);
        return false;
    }
    const int terv = Seged::VarEgesz(tblSor.ertek(aktualisSor, QStringLiteral("terv")));
    const int sor = Seged::VarEgesz(tblSor.ertek(aktualisSor, QStringLiteral("sor")));
    QString hiba;
    bool tarolva = false;
    try {
        // The mark as stored now: another workstation may have given one
        // since the lines were read.
        const QString jelenlegi = Revizio::Jelenlegi(k, terv, sor);
        const Tfrm_UjRevizio::Sor adatok{
            sor,
            Seged::VarSzoveg(tblSor.ertek(aktualisSor, QStringLiteral("reszmuvelet"))),
            Seged::VarSzoveg(tblSor.ertek(aktualisSor, QStringLiteral("rajzszam"))),
            jelenlegi,
            Revizio::Kovetkezo(jelenlegi),
            int(Revizio::JeloltSorok(k, terv).size()),
            QDate::currentDate()};
        Tfrm_UjRevizio dlg(adatok, szulo);
        Parbeszed::OkElott(&dlg, dlg.btnOK, [&] {
            Revizio::UjRevizio adat = dlg.adat();
            adat.felhasznalo = felhasznalo;
            try {
                // The marked lines as they are at the store.
                Revizio::Uj(k, terv, dlg.jeloltekre() ? Revizio::JeloltSorok(k, terv) : QList{sor},
                            adat);
                tarolva = true;
                return true;
            } catch (const Revizio::RevizioElutasitva& e) {
                Seged::HibaAblak(e.uzenet(), &dlg);
                return false;
            } catch (const AdatbazisHiba& e) {
                hiba = e.uzenet();
                return true;
            }
        });
        dlg.exec();
    } catch (const AdatbazisHiba& e) {
        hiba = e.uzenet();
    }
    if (!hiba.isEmpty())
        Seged::AltalanosHiba(hiba, szulo);
    if (tarolva) {
        try {
            tblSor.megnyit();
        } catch (const AdatbazisHiba& e) {
            Seged::AltalanosHiba(e.uzenet(), szulo);
        }
    }
    return tarolva;
}
