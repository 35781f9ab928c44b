/*
 * Lays out the report of what is out, grouped by holder, from holder lists already computed. The
 * heading legend states the overdue threshold. A single column table supplies both the column
 * headings and the detail fields, in field order. The body is built at once through TorzsEpito,
 * one record per item. A group header band prints the holder's title whenever the group key
 * changes.
 */
#include "reports/kintlevoseglista.h"

using Riport::Betu;
using Riport::Elem;
using Riport::Sav;

namespace TrptKintlevoseg {

namespace {
// Birtokos, index 0, is printed only by the group header; the nine detail fields Tervszam to
// Lejart follow the nine rows of Oszlopok in order.
enum Mezo { Birtokos, Tervszam, Targy, Sor, Fajta, Kiadva, Engedelyezo, Napok, Elavult, Lejart };

struct Oszlop {
    const char* fej;
    double bal, szel;
    Qt::Alignment igazitas = Qt::AlignLeft;
    bool felkover = false;
};
// Left edge and width in mm per column; the two headless columns hold the ELAVULT mark in bold and
// the LEJÁRT mark.
const Oszlop Oszlopok[] = {{"tervszám", 0, 22},
                           {"tárgy", 23, 41},
                           {"sor", 65, 8},
                           {"fajta", 74, 17},
                           {"kiadva", 92, 19},
                           {"engedélyező", 112, 34},
                           {"nap", 147, 10, Qt::AlignRight},
                           {"", 159, 15, Qt::AlignLeft, true},
                           {"", 175, 15.2}};
} // namespace

Riport::Dokumentum Lista(const QList<Kintlevosegek::Birtokos>& birtokosok, int kuszob,
                         bool csakElavult, const Oldalkeret::Tulajdonos& tulajdonos) {
    Riport::Dokumentum d;
    d.cim = QStringLiteral("Lista nyomtatás");
    d.azonosito = QStringLiteral("qrKintlevoseg");
    d.fejlec = Oldalkeret::Fejlec(28.8, QStringLiteral("Kintlévőségek személyenként"), 69.1, 21.5,
                                  tulajdonos, {1.3, 21.5, 2.6, 7.9, 11.9, 15.9});
    const Betu dolt8 = Riport::TahomaDolt(8);
    const Betu sima8 = Riport::Tahoma(8);
    // The two marks explained left of the owner's box.
    const double jelSzel = Oldalkeret::TulajdonosVonalBal - 2;
    // With kuszob 30 and csakElavult false, the first line reads "LEJÁRT: 30 napnál régebben
    // kint"; with csakElavult true the restriction is prefixed.
    d.fejlec.elemek << Elem::Szoveg(0, 9.3, jelSzel,
                                    QStringLiteral("%1LEJÁRT: %2 napnál régebben kint")
                                        .arg(csakElavult ? QStringLiteral("Csak az elavult "
                                                                          "példányok; ")
                                                         : QString())
                                        .arg(kuszob),
                                    Riport::TahomaDolt(10))
                    << Elem::Szoveg(0, 14.6, jelSzel,
                                    QStringLiteral("ELAVULT: a kiadott revízió már nem a soré"),
                                    Riport::TahomaDolt(10));
    Sav reszlet;
    reszlet.magassag = 5.3;
    reszlet.ezustAlul = Riport::VekonyVonal;
    // Incremented per column, so column k shows field Tervszam + k.
    int mezo = Tervszam;
    for (const Oszlop& o : Oszlopok) {
        d.fejlec.elemek << Elem::Szoveg(o.bal, 22.5, o.szel, QString::fromUtf8(o.fej), dolt8,
                                        o.igazitas);
        reszlet.elemek << Elem::Mezo(o.bal, 0.6, o.szel, mezo++,
                                     o.felkover ? Riport::TahomaFelkover(8) : sima8, o.igazitas);
    }
    d.lablec = Oldalkeret::Lablec(d.cim, d.azonosito);

    Sav fej;
    fej.magassag = 7.9;
    // The group header is emitted with its group's first record, so it prints the Birtokos value
    // of that record.
    fej.elemek << Elem::Mezo(0, 2.6, 190, Birtokos, Riport::TahomaFelkover(9));

    Riport::TorzsEpito torzs(d, reszlet, fej);
    // The group key is the holder's index as text, so two holders with the same title still form
    // separate groups, while every item of one holder shares its key.
    for (int i = 0; i < birtokosok.size(); ++i) {
        const Kintlevosegek::Birtokos& b = birtokosok.at(i);
        const QString cim = b.cim();
        for (const Kintlevosegek::Tetel& t : b.tetelek)
            torzs.rekord({cim, t.tervszam, t.targy, t.sorSzoveg(), t.fajtaNev(), t.kiadvaSzoveg(),
                          t.engedelyezo, QString::number(t.napok),
                          t.elavult ? QStringLiteral("ELAVULT") : QString(),
                          t.lejart ? QStringLiteral("LEJÁRT") : QString()},
                         QString::number(i));
    }
    // vege closes the last open group; without it, a group footer would never be emitted for the
    // last holder.
    torzs.vege();
    return d;
}

} // namespace TrptKintlevoseg
